#pragma once

#include <string>

namespace engine {

/// A shader as materials name it. Headless there is no program behind it; any non-empty name is found.
class Shader {
public:
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }

    /// The shader of that name, the same object for every call with the name; null for an empty name.
    static Shader* Find(const std::string& name);
    /// A number standing for a property name, the same for the whole run; faster to look up than the name.
    static int PropertyToID(const std::string& name);
    /// The name an id was made from, or an empty text for an id that PropertyToID never returned.
    static const std::string& PropertyName(int id);

private:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace engine
