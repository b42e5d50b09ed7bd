/*
 * Supplies random numbers from a replaceable generator, looked up on each call so that a swap
 * takes effect at once.
 */
#include "Services/RandomSource.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<long()>& generator() {
    static std::function<long()> instance;
    return instance;
}

}  // namespace

long RandomSource::next() {
    if (generator()) return generator()();
    return lrand48();
}

void RandomSource::setGenerator(std::function<long()> newGenerator) {
    generator() = std::move(newGenerator);
}
