#pragma once
#include <vector>

#include "platform/ui/Shadow.h"

namespace Vexel {

// An eight-direction text outline: eight displaced, recoloured copies of the glyphs under them.
class OutLine : public platform::Shadow {
public:
    void ModifyMesh(platform::VertexHelper& mesh) override;
    // The copies come first, in the order (-1,-1), (-1,0), ... (1,1) without (0,0); the glyphs last.
    void ModifyVertices(std::vector<platform::UiVertex>& verts) const;
};

}  // namespace Vexel
