#pragma once

#include "data/EmbeddedFiles.h"

#include <span>

namespace data {

// The built-in word books compiled into the program (`result_word.json`), with the same padding.
std::span<const EmbeddedFile> embeddedWordBooks();

} // namespace data
