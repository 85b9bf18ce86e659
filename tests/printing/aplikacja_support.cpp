// One QApplication for the printing tests (fonts need one), offscreen.
#include <gtest/gtest.h>
#include <QApplication>

namespace {

class SrodowiskoQt : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nazwa[] = "kelmor_printing_test";
        static char* argv[] = {nazwa, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

const auto* const kSrodowisko = ::testing::AddGlobalTestEnvironment(new SrodowiskoQt);

}  // namespace
