#pragma once
#include <fmt/format.h>

#include <CLI/CLI.hpp>  // bad: a library header in a header
#include <glm/glm.hpp>
