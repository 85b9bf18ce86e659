#pragma once
// Stands in for the window's file dialog: remembers what it was asked to
// show and answers with a fixed choice (nothing = cancel).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PlikiDanych.h"

namespace kelmor::test {

struct Dialog {
    explicit Dialog(std::optional<std::string> o = std::nullopt) : odpowiedz(std::move(o)) {}
    std::optional<std::string> odpowiedz;
    std::vector<DialogPliku> pokazane;
    WyborPliku wybor() {
        return [this](const DialogPliku& d) {
            pokazane.push_back(d);
            return odpowiedz;
        };
    }
};

}  // namespace kelmor::test
