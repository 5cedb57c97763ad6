/*
 * Turns a pair of shader sources into a linked GL program and writes uniforms into it. Build
 * compiles both stages, links them and hands the program id to a GlProgram, which deletes it when
 * destroyed; a failed step deletes what was made before it. The Set overloads name no program:
 * they write to whichever one is current, so Use comes first, with locations that Location found
 * in that same program.
 */
#include "platform/render/gl/GlProgram.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing zero and is 0 when there is no log; at least one
    // zeroed byte makes that case an empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

// Returns 0 on failure, a name GL never gives a shader, so Build can test the result alone; the
// failed shader is already deleted by then.
GLuint Compile(GLenum stage, const char* source, std::string_view name, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                " shader does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(std::string_view name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name, error);
    if (!vertex) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Both are still attached, so GL only marks them here and frees them with the program, whether
    // or not the link worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(name) + " program does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::Location(const char* name) const {
    return glGetUniformLocation(_id, name);
}

void GlProgram::Set(int location, int value) {
    glUniform1i(location, value);
}
void GlProgram::Set(int location, float value) {
    glUniform1f(location, value);
}
void GlProgram::Set(int location, const glm::vec2& value) {
    glUniform2fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(int location, const glm::vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(int location, const glm::vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
// glm stores matrices column by column, as GL expects, hence no transpose.
void GlProgram::Set(int location, const glm::mat3& value) {
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(int location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
