// Where each level has water, or no ground at all.
#include "battle/grid.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

// The rows from the top one down: '.' is ground, 'w' water, 'D' deep water and ' ' a gap.
struct Layout {
  // The views own no text, so what they point to has to outlive the table; the string literals in
  // Layouts do.
  std::vector<std::string_view> levels;
  std::array<std::string_view, 网格管理器::kRows> rows;
};

// Builds a layout whose rows are all alike, for levels where the ground changes only from column
// to column.
Layout EveryRow(std::string_view row, std::vector<std::string_view> levels) {
  return {std::move(levels), {row, row, row, row, row}};
}

const std::vector<Layout>& Layouts() {
  // clang-format off
  static const std::vector<Layout> layouts = {
      EveryRow("......    ", {"1-20"}),
      EveryRow("......wwDD", {"Membrosi-1", "Hulvedro之试"}),
      EveryRow(".....wwwDD", {"Membrosi-2"}),
      EveryRow("....wwwDDD", {"Membrosi-3", "Membrosi-9"}),
      EveryRow(".....wwDDD", {"Membrosi-6", "Membrosi-7", "Membrosi-8",
                              "Quarvenne8-1", "Quarvenne8-2", "Quarvenne8-3",
                              "Quarvenne9-1", "Quarvenne9-2", "Quarvenne9-3"}),
      EveryRow("wwwwwwDDDD", {"Membrosi-10"}),
      {{"Membrosi-4"}, {"wwwwwwwwDD",
                        ".......wDD",
                        ".......wDD",
                        ".......wDD",
                        "wwwwwwwwDD"}},
      {{"Membrosi-5"}, {"...wwwDDDD",
                        "...wwwDDDD",
                        "........DD",
                        "........DD",
                        ".......DDD"}},
  };
  // clang-format on
  return layouts;
}

GridType FromSymbol(char symbol) {
  switch (symbol) {
    case 'w':
      return GridType::Water;
    case 'D':
      return GridType::DeepWater;
    case ' ':
      return GridType::Air;
    default:
      // Covers '.' as well as any symbol without a case of its own.
      return GridType::Default;
  }
}

}  // namespace

GridType 网格管理器::GetGridType(std::string_view levelName, int x, int y) {
  // Has to come before the lookup, since indexing a row is unchecked. For the same reason each row
  // in Layouts needs a symbol for every column.
  if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return GridType::Default;
  for (const Layout& layout : Layouts()) {
    // Rows are written from the top but y counts from the bottom, hence the flip. In Membrosi-5 at
    // x = 3, y = 0 reads the last row and gives ground, while y = 4 reads the first and gives
    // water.
    if (Contains(layout.levels, levelName)) return FromSymbol(layout.rows[kRows - 1 - y][x]);
  }
  return GridType::Default;
}

}  // namespace tupsanor
