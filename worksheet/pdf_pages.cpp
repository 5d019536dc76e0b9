/*
 * Draws laid-out pages in black on a cairo PDF surface whose output is gathered in a string.
 * pdf_document opens the surface at the paper's size, has draw put each page on it and closes each
 * page with cairo_show_page. The document is complete only once the surface is finished, so the
 * bytes are returned after that. cairo keeps the first error it meets as a status, which is why
 * one check after the drawing and one after the finish are enough.
 */
#include "worksheet/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace worksheet {

namespace {

constexpr double line_width = 0.6;

// The closure is the string in pdf_document; it is declared before the surface and so outlives
// every write to it.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void draw(cairo_t* cr, const Page& page, const SheetFont& font) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PlacedText& t : page.texts) font.show(cr, t);
  cairo_new_path(cr);
  cairo_set_line_width(cr, line_width);
  // A brace: two curved halves meeting in the point at its middle.
  for (const PlacedBrace& b : page.braces) {
    const double mid = (b.top + b.bottom) / 2;
    // The brace is w wide, a sixth of its height but at most 5: a height of 24 gives 4, a height
    // of 60 gives 5.
    const double w = std::min(5.0, (b.bottom - b.top) / 6);
    cairo_move_to(cr, b.x + w, b.top);
    cairo_curve_to(cr, b.x + w * 0.3, b.top, b.x + w * 0.5, mid - w * 0.4, b.x + w * 0.5, mid - w);
    cairo_curve_to(cr, b.x + w * 0.5, mid - w * 0.3, b.x + w * 0.2, mid, b.x, mid);
    cairo_curve_to(cr, b.x + w * 0.2, mid, b.x + w * 0.5, mid + w * 0.3, b.x + w * 0.5, mid + w);
    cairo_curve_to(cr, b.x + w * 0.5, b.bottom - w * 0.4, b.x + w * 0.3, b.bottom, b.x + w, b.bottom);
  }
  for (const PlacedLine& l : page.lines) {
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
  }
  for (const PlacedBox& b : page.boxes) cairo_rectangle(cr, b.x, b.y, b.width, b.height);
  for (const PlacedLine& l : page.figure_lines) {
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
  }
  cairo_stroke(cr);
  for (const PlacedArc& a : page.arcs) {
    // Without a new sub-path cairo would join this arc to the end of the one before by a straight
    // line.
    cairo_new_sub_path(cr);
    // cairo_arc runs towards growing angles, so the smaller goes first; given 2 and then 1 it
    // would draw the rest of the circle.
    cairo_arc(cr, a.cx, a.cy, a.r, std::min(a.from, a.to), std::max(a.from, a.to));
  }
  cairo_stroke(cr);
}

}  // namespace

std::string pdf_document(const std::vector<Page>& pages, Paper paper, const SheetFont& font, const std::string& title) {
  const PaperSize size = paper_size(paper);
  std::string bytes;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_pdf_surface_create_for_stream(append, &bytes, size.width, size.height), cairo_surface_destroy);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "quillon-worksheet");
  {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    for (const Page& page : pages) {
      draw(cr.get(), page, font);
      cairo_show_page(cr.get());
    }
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(cr.get())));
    }
  }
  // Finishing writes what is left of the document through append, so the surface's status is read
  // only afterwards.
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  return bytes;
}

}  // namespace worksheet
