/*
 * Registers a graphic's common fields; alpha goes through accessors because it lives inside the
 * colour.
 */
#include "engine/ui/Graphic.h"

namespace qm {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    fields.Add("takesHits", &Graphic::takesHits);
    fields.Add("grey", &Graphic::grey);
}

}  // namespace qm
