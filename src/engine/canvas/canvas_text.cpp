/*
 * Joins the two bases: a graphic's fields with a label's, and a label's text drawn in the
 * graphic's rectangle.
 */
#include "engine/canvas/canvas_text.h"

void CanvasText::Describe(Fields<CanvasText>& fields) {
    fields.Base<Graphic>();
    DescribeText(fields);
}

void CanvasText::Draw(DrawList& list, const Placement& placement, Color tint) {
    DrawText(list, placement, GetRect().LocalRect(), tint);
}
