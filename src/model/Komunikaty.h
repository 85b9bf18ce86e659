#pragma once
// The message sink: how code below the user interface talks to the user.
// The desktop program shows message boxes, the batch run and the command
// line write to stderr, tests record what was said (a recorder under tests/).
#include <string>
#include <vector>

namespace kelmor {

class KanalKomunikatow {
  public:
    virtual ~KanalKomunikatow() = default;
    // Information box: information icon, one OK button, empty title.
    virtual void informacja(const std::string& tekst) = 0;
    // Question box: question icon, Yes/No. Returns true for Yes.
    virtual bool pytanie(const std::string& tekst) = 0;
    // Error report of a failed file operation (error icon, OK).
    virtual void bladWeWy(const std::string& tekst) = 0;
};

// Says nothing; answers every question with a fixed answer. For a step run
// again whose messages were already shown.
class KanalCichy : public KanalKomunikatow {
  public:
    explicit KanalCichy(bool odp = true) : odpowiedz(odp) {}
    void informacja(const std::string&) override {}
    bool pytanie(const std::string&) override { return odpowiedz; }
    void bladWeWy(const std::string&) override {}

    bool odpowiedz;
};

// Keeps the texts of information and error messages to be shown later
// (after a paint, say); answers questions with Yes.
class KanalOdlozony : public KanalKomunikatow {
  public:
    void informacja(const std::string& t) override { teksty.push_back(t); }
    bool pytanie(const std::string&) override { return true; }
    void bladWeWy(const std::string& t) override { teksty.push_back(t); }

    std::vector<std::string> teksty;
};

}  // namespace kelmor
