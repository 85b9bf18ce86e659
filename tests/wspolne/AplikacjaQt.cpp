// One QApplication for every test program of the Qt layers (drawing,
// printouts, the desktop window): fonts and widgets need one. It runs on the
// offscreen platform so that the tests need no display, with the C locale
// as Qt's default.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

namespace {

class SrodowiskoQt : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nazwa[] = "kelmor_test";
        static char* argv[] = {nazwa, nullptr};
        app_ = new QApplication(argc, argv);
        QLocale::setDefault(QLocale::c());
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
