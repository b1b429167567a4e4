// The materials table as the main window sees it, for the files that need its full type.
#pragma once

#if __has_include("files/MaterialTable.h")
#include "files/MaterialTable.h"
#define KORDEL_HAVE_MATERIAL_TABLE 1
#else
#define KORDEL_HAVE_MATERIAL_TABLE 0
namespace kordel {
// Stands in until the table joins the build; the window then keeps the box's built-in names.
class MaterialTable {};
}  // namespace kordel
#endif
