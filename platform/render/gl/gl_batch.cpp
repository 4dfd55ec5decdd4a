/*
 * Gathers triangles in memory and sends them to GL in as few calls as state changes allow. Init
 * must succeed before anything can be drawn. Begin, SetTexture and SetClip flush before they
 * change state, so waiting triangles are drawn with the transform, texture and clip they were
 * added under. The last triangles wait until someone calls Flush.
 */
#include "platform/render/gl/gl_batch.h"

#include <GL/glcorearb.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/gl_resources.h"

namespace engine::gl {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPos, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUv) * vColor;
})";
}  // namespace

Batch::~Batch() {
  if (_vao) glDeleteVertexArrays(1, &_vao);
  if (_vbo) glDeleteBuffers(1, &_vbo);
  if (_program) glDeleteProgram(_program);
}

bool Batch::Init() {
  _program = CompileProgram("batch", kVertex, kFragment);
  if (!_program) return false;
  _uMvp = glGetUniformLocation(_program, "uMvp");
  _uTex = glGetUniformLocation(_program, "uTex");
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  // The vertex array records the attribute layout together with the buffer bound at each
  // glVertexAttribPointer call, so both must be bound before the attributes are described.
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  const GLsizei stride = sizeof(BatchVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, color)));
  glBindVertexArray(0);
  return true;
}

void Batch::Begin(const glm::mat4& viewProjection) {
  Flush();
  _mvp = viewProjection;
}

void Batch::SetTexture(unsigned texture) {
  if (texture == _texture) return;
  Flush();
  _texture = texture;
}

void Batch::SetClip(std::optional<ClipRect> clip) {
  // No clip and an empty rectangle are different states: the first draws everywhere, the second
  // nowhere.
  if (clip == _clip) return;
  Flush();
  _clip = clip;
}

void Batch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
  _vertices.insert(_vertices.end(), {a, b, c});
}

void Batch::Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
  // Two triangles sharing the diagonal from a to c, both wound the same way as the corners.
  _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

void Batch::Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color, const glm::vec2& uv0,
                 const glm::vec2& uv1) {
  // The lower corner takes uv0, so v grows upwards with y, as in a texture stored from its bottom
  // row.
  Quad({{min.x, min.y, 0}, {uv0.x, uv0.y}, color}, {{max.x, min.y, 0}, {uv1.x, uv0.y}, color},
       {{max.x, max.y, 0}, {uv1.x, uv1.y}, color}, {{min.x, max.y, 0}, {uv0.x, uv1.y}, color});
}

void Batch::Flush() {
  // Without a program the triangles are dropped, so the list does not grow from frame to frame.
  if (_vertices.empty() || !_program) {
    _vertices.clear();
    return;
  }
  glUseProgram(_program);
  glUniformMatrix4fv(_uMvp, 1, GL_FALSE, glm::value_ptr(_mvp));
  glUniform1i(_uTex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  if (_clip) {
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes, so they become 0, which hides everything.
    glScissor(_clip->x, _clip->y, std::max(_clip->width, 0), std::max(_clip->height, 0));
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  // Giving the buffer new storage on each flush lets the driver avoid waiting for a draw still
  // reading the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(BatchVertex)), _vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  glBindVertexArray(0);
  // Left on, the scissor would also cut later glClear calls and drawing done outside the batch.
  if (_clip) glDisable(GL_SCISSOR_TEST);
  ++_drawCalls;
  _vertices.clear();
}

}  // namespace engine::gl
