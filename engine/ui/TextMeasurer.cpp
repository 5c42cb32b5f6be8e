/*
 * Keeps the installed measurer in a function-local static made on first use; Install replaces it,
 * and Installed lends a plain pointer without sharing ownership.
 */
#include "engine/ui/TextMeasurer.h"

#include <utility>

namespace engine {
namespace {

std::shared_ptr<TextMeasurer>& InstalledMeasurer() {
    static std::shared_ptr<TextMeasurer> measurer;
    return measurer;
}

}  // namespace

TextMeasurer* TextMeasurer::Installed() {
    return InstalledMeasurer().get();
}

void TextMeasurer::Install(std::shared_ptr<TextMeasurer> measurer) {
    InstalledMeasurer() = std::move(measurer);
}

}  // namespace engine
