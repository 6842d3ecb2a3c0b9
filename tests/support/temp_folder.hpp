#pragma once

#include "desktop/headless/temp_folder.hpp"

namespace test {
using desktop::TempFolder;
}
