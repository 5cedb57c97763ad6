#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// A linked GLSL 330 core program. Needs a current GL context for its whole life.
class GlProgram {
public:
    /// Compiles and links; null with `error` naming the program and quoting the driver's log.
    static std::unique_ptr<GlProgram> Build(std::string_view name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    /// The uniform's location, -1 when the program has none of that name (setting -1 is a no-op).
    int Location(const char* name) const;

    // Set on the program in use.
    static void Set(int location, int value);
    static void Set(int location, float value);
    static void Set(int location, const glm::vec2& value);
    static void Set(int location, const glm::vec3& value);
    static void Set(int location, const glm::vec4& value);
    static void Set(int location, const glm::mat3& value);
    static void Set(int location, const glm::mat4& value);

private:
    explicit GlProgram(unsigned int id) : _id(id) {}
    unsigned int _id;
};

}  // namespace engine
