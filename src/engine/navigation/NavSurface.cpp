/*
 * Names the surface's fields and offers the surface to the navigation system while it is switched
 * on.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/detail/NavSystem.h"

namespace qm {

using navigation::NavSystem;

QM_COMPONENT(NavSurface);

void NavSurface::Describe(Fields<NavSurface>& fields) {
    fields.Add("layers", &NavSurface::layers);
    fields.Add("size", &NavSurface::size);
    fields.Add("anchors", &NavSurface::anchors);
    fields.Add("agentRadius", &NavSurface::agentRadius);
    fields.Add("agentHeight", &NavSurface::agentHeight);
    fields.Add("stepHeight", &NavSurface::stepHeight);
    fields.Add("slopeLimit", &NavSurface::slopeLimit);
}

void NavSurface::OnEnable() { SystemOf<NavSystem>().Adopt(*this); }
// The mesh is asked for only to have it built by now, so that a later query need not wait for it.
void NavSurface::Start() { SystemOf<NavSystem>().GetMesh(); }
void NavSurface::OnDisable() { SystemOf<NavSystem>().Abandon(*this); }

}  // namespace qm
