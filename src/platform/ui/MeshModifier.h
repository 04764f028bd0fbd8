#pragma once

namespace platform {

class VertexHelper;

// Implemented by components that change the mesh of the graphic on their object (shadows,
// outlines). They run in component order after the graphic has built its own mesh.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace platform
