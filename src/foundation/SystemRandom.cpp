/*
 * Words come from the operating system's generator unless a replacement function is installed; the
 * override is looked up again for each word.
 */
#include "foundation/SystemRandom.h"

#include <QRandomGenerator>

namespace {
std::function<std::uint64_t()>& override() {
    static std::function<std::uint64_t()> source;
    return source;
}
}  // namespace

std::uint64_t SystemRandomSource::next() {
    // An empty function tests false here.
    if (auto& source = override()) {
        return source();
    }
    return QRandomGenerator::system()->generate64();
}

void SystemRandom::replaceForTests(std::function<std::uint64_t()> source) {
    override() = std::move(source);
}

std::uint64_t randomBelow(std::uint64_t n) {
    SystemRandomSource source;
    return randomBounded(source, n);
}
