/*
 * Builds an immutable graph from the scene's areas and lends it to the engine's PathService
 * between OnEnable and OnDisable. A graph set outside that span is only stored, and OnEnable hands
 * it over.
 */
#include "platform/nav/NavMesh.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/nav/PathService.h"

namespace platform {

void NavMesh::LoadFields(FieldReader& fields) {
    const nlohmann::json* areas = fields.Raw("areas");
    if (!areas) return;
    try {
        SetGraph(NavGraph::FromJson(nlohmann::json{{"areas", *areas}}));
    } catch (const std::invalid_argument& error) {
        fields.Fail("areas", error.what());
    }
}

PathService& NavMesh::Service() const {
    PathService* service = engine().Module<PathService>();
    if (!service) throw std::logic_error("the engine has no PathService module");
    return *service;
}

void NavMesh::SetGraph(NavGraph graph) {
    graph_ = std::make_shared<const NavGraph>(std::move(graph));
    if (serving_) Service().SetGraph(graph_);
}

void NavMesh::OnEnable() {
    Service().SetGraph(graph_);
    serving_ = true;
}

void NavMesh::OnDisable() {
    if (!serving_) return;
    serving_ = false;
    // Withdraw the floor only if the service still uses this one, so a floor set since by another
    // NavMesh stays.
    if (Service().Graph() == graph_.get()) Service().SetGraph(nullptr);
}

}  // namespace platform
