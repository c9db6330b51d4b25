#pragma once

namespace ui {

// Registers the program's own copies of its fonts, kept in fonts/ beside the executable,
// over the installed faces of the same names: the same glyphs, with each glyph reached from
// one character only, so that text in a PDF extracts as the characters drawn. Without the
// copies the installed faces serve. Runs once; needs the GUI application.
void loadProgramFonts();

} // namespace ui
