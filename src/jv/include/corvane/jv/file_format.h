#pragma once

// The two document formats the value layer reads and writes.

#include <cstdint>

namespace corvane {

enum class FileFormat : std::int32_t { JSON = 0, YAML = 1 };

}  // namespace corvane
