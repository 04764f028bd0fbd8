#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/nav/NavGraph.h"

namespace platform {

class PathService;

// The walkable floor of a scene, handed to the engine's PathService while the component is
// active. Scene data, in world coordinates:
//   {"type": "NavMesh", "areas": [[[x, y], [x, y], [x, y], ...], ...]}
class NavMesh : public Component {
public:
    void LoadFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetGraph(NavGraph graph);
    const NavGraph& graph() const { return *graph_; }

private:
    PathService& Service() const;

    std::shared_ptr<const NavGraph> graph_ = std::make_shared<const NavGraph>();
    bool serving_ = false;
};

}  // namespace platform
