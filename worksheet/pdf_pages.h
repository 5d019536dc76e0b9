// The laid-out pages drawn as a PDF document with cairo.
#pragma once

#include <string>
#include <vector>

#include "worksheet/sheet_font.h"
#include "worksheet/sheet_layout.h"

namespace worksheet {

// The PDF file's bytes; throws std::runtime_error when cairo fails.
std::string pdf_document(const std::vector<Page>& pages, Paper paper, const SheetFont& font, const std::string& title);

}  // namespace worksheet
