/*
 * Turns laid-out pages into a PDF held wholly in memory: cairo hands its output to a callback that
 * appends it to a string. One drawing context, with hinting off, serves every page, and each page
 * is drawn and then emitted before the next begins. Errors are looked for twice, after the drawing
 * and after the surface is finished, and either one throws.
 */
#include "worksheet/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

namespace worksheet {

namespace {

constexpr double line_width = 0.6;

// Cairo may call this many times for one document, so each piece is added to the end of the string
// passed as the closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void draw(cairo_t* cr, const Page& page, const SheetFont& font) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PlacedText& t : page.texts) {
    cairo_set_font_face(cr, font.face(t.weight));
    cairo_set_font_size(cr, t.size);
    // The point is the left end of the text's baseline, not its top corner.
    cairo_move_to(cr, t.x, t.y);
    cairo_show_text(cr, t.utf8.c_str());
  }
  cairo_set_line_width(cr, line_width);
  for (const PlacedLine& l : page.lines) {
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
  }
  for (const PlacedBox& b : page.boxes) cairo_rectangle(cr, b.x, b.y, b.width, b.height);
  // Lines and boxes gather in one path and are stroked together; stroking also clears the path, so
  // nothing carries over to the next page.
  cairo_stroke(cr);
}

}  // namespace

std::string pdf_document(const std::vector<Page>& pages, Paper paper, const SheetFont& font, const std::string& title) {
  const PaperSize size = paper_size(paper);
  // Declared before the surface, so that it outlives it: the surface writes here until it is
  // finished.
  std::string bytes;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_pdf_surface_create_for_stream(append, &bytes, size.width, size.height), cairo_surface_destroy);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "quillon-worksheet");
  {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    // Glyphs stand at the font's own advances, so that columns line up.
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr.get(), options.get());
    for (const Page& page : pages) {
      draw(cr.get(), page, font);
      cairo_show_page(cr.get());
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers all pages.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(cr.get())));
    }
  }
  // Finishing writes out what cairo still holds, so the bytes are a complete document only after
  // this call.
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  return bytes;
}

}  // namespace worksheet
