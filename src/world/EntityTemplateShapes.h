#pragma once
// The trigger shapes of the entity templates, read from the settings file entity_templates.json of
// the config folder (data/config; the file itself documents its form). Every expected template
// needs an entry, and an entry for no template is refused, so a typing error cannot leave a
// template with a made-up shape: a bad file is reported with the template and the field.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsCollider.h"

class EntityTemplateShapes {
public:
    static constexpr const char* FileName = "entity_templates.json";

    // Nothing, with the reason in `error`, for text that is not a complete and valid settings file
    // for exactly the templates `names`.
    static std::optional<EntityTemplateShapes> Parse(const std::string& text, const std::vector<std::string>& names,
                                                     std::string& error);
    static std::optional<EntityTemplateShapes> ReadFile(const std::string& path, const std::vector<std::string>& names,
                                                        std::string& error);
    // The file of the config folder (ConfigFolder).
    static std::optional<EntityTemplateShapes> Load(const std::vector<std::string>& names, std::string& error);

    // The template's shape with the given layers; a default sphere for a name the file did not hold.
    engine::PhysicsCollider Collider(const std::string& name, engine::CollisionFilter filter) const;
    // The crowd agent's height of a template that has one, else 0.
    float AgentHeight(const std::string& name) const;

private:
    std::map<std::string, engine::PhysicsCollider> colliders_;
    std::map<std::string, float> agentHeights_;
};
