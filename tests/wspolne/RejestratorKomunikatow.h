#pragma once
// The message sink of the tests: records what was said.
#include <string>
#include <vector>

#include "model/Komunikaty.h"

namespace kelmor {

// Records everything; answers questions with a fixed answer.
class RejestratorKomunikatow : public KanalKomunikatow {
  public:
    enum class Rodzaj { Informacja, Pytanie, BladWeWy };
    struct Wpis {
        Rodzaj rodzaj;
        std::string tekst;
    };
    explicit RejestratorKomunikatow(bool odp = true) : odpowiedz(odp) {}
    void informacja(const std::string& t) override { wpisy.push_back({Rodzaj::Informacja, t}); }
    bool pytanie(const std::string& t) override {
        wpisy.push_back({Rodzaj::Pytanie, t});
        return odpowiedz;
    }
    void bladWeWy(const std::string& t) override { wpisy.push_back({Rodzaj::BladWeWy, t}); }

    std::vector<std::string> teksty() const {
        std::vector<std::string> r;
        for (const auto& w : wpisy) r.push_back(w.tekst);
        return r;
    }
    void wyczysc() { wpisy.clear(); }

    bool odpowiedz;
    std::vector<Wpis> wpisy;
};

}  // namespace kelmor
