/*
 * Draws meshes as instances, with as few calls as their differences allow. `Prepare` sorts the
 * items, gathers neighbours with equal keys into batches, writes one instance per item and poses
 * skinned meshes on the processor. `Draw` then walks the batches, choosing for each the cheapest
 * shader that serves all its instances. Batches point back into the draw list, which must
 * therefore stay alive and unchanged until they are drawn. Solid and see-through batches share the
 * instance and the posed vertex buffers, each batch knowing where its part starts.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

// Locations 0 to 3 advance with each vertex, 4 to 9 with each instance.
constexpr GLuint VertexAttributes = 4, InstanceAttributes = 6;
/// A highlight fainter than this is not worth its cost.
constexpr float LeastGloss = 0.12f;
/// A software rasteriser sets triangles up on this thread and fills them on others, but only once they are flushed.
/// Handing them over in lots lets the two overlap. On a phone's GPU it would do harm.
constexpr int TrianglesAFlush = 10000;

GlProgram MeshProgram(bool textured, bool glossy, bool fogged) {
    std::string defines;
    if (textured) defines += "#define TEXTURED\n";
    if (glossy) defines += "#define GLOSSY\n";
    if (fogged) defines += "#define FOGGED\n";
    return GlProgram("mesh", defines);
}

bool IsInFog(Vec3 point, Vec4 fogPlane) {
    // The plane's value is 0 where the fog starts and grows with depth.
    return glm::dot(Vec3(fogPlane), point) + fogPlane.w > 0;
}

/// Whether the box's corner that lies deepest lies in the fog.
bool ReachesFog(const Bounds& box, Vec4 fogPlane) {
    const Vec3 toward(fogPlane);
    // The signs pick the corner farthest along the plane's normal. A component of 0 leaves that
    // axis at the centre, which makes no difference to the result.
    return IsInFog(box.Center() + glm::sign(toward) * box.Size() / 2.f, fogPlane);
}

// Appends the mesh's vertices, moved by their bones, in their old order, so that the mesh's own
// indices still fit. There must be at least one bone, and a skin weight for each vertex.
void AppendPosed(std::vector<Vertex>& posed, const Mesh& mesh, std::span<const Mat4> bones) {
    std::vector<glm::mat3> turns;
    // Bones may be scaled differently; their normals must still weigh the same.
    for (const Mat4& bone : bones) {
        const glm::mat3 turn = NormalMatrix(bone);
        // Divides by the length of the middle column; the tiny floor keeps a collapsed bone from
        // dividing by zero.
        turns.push_back(turn / std::max(glm::length(turn[1]), 1e-12f));
    }
    const std::size_t last = bones.size() - 1;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& rest = mesh.vertices[i];
        const SkinWeight weight = mesh.skin[i];
        // Weights that name a bone past the end fall back to the last one.
        const std::size_t first = std::min<std::size_t>(weight.first, last);
        const std::size_t second = std::min<std::size_t>(weight.second, last);
        Vertex& vertex = posed.emplace_back(rest);
        vertex.position = TransformPoint(bones[first], rest.position);
        vertex.normal = turns[first] * rest.normal;
        // The blend is the second bone's share: at 0.25 the first keeps three quarters, and at 0
        // the second need not be worked out.
        if (weight.blend <= 0) continue;
        vertex.position = glm::mix(vertex.position, TransformPoint(bones[second], rest.position), weight.blend);
        vertex.normal = glm::mix(vertex.normal, turns[second] * rest.normal, weight.blend);
    }
}

}  // namespace

// What must agree for items to share a draw call. Posed items also need the same bones, as their
// vertices are already in place; all others have -1 there. Gloss and fog are left out and settled
// per batch.
auto MeshPass::Entry::Key() const {
    return std::tuple(item->mesh.get(), item->slot, item->texture.get(), mirrored, item->doubleSided,
                      item->boneCount > 0 ? item->firstBone : -1);
}

MeshPass::MeshPass()
    : _programs{{{MeshProgram(false, false, false), MeshProgram(false, false, true)},
                 {MeshProgram(false, true, false), MeshProgram(false, true, true)}},
                {{MeshProgram(true, false, false), MeshProgram(true, false, true)},
                 {MeshProgram(true, true, false), MeshProgram(true, true, true)}}} {
    // Enabled attributes and divisors are kept by the vertex array, so once is enough. The
    // pointers change with each batch and are set in `BindGeometry`.
    glBindVertexArray(_layout);
    for (GLuint location = 0; location < VertexAttributes + InstanceAttributes; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, location < VertexAttributes ? 0 : 1);
    }
}

void MeshPass::Prepare(const DrawList& list, const FrameUniforms& frame) {
    // Needed before the batches are built, as both they and the posing test against it.
    _fogPlane = frame.fogPlane;
    std::vector<Entry> solid, seeThrough;
    for (const MeshItem& item : list.meshes) {
        (item.transparent ? seeThrough : solid).push_back({&item, IsMirroring(item.toWorld)});
    }
    // Ties are settled by the list's order and never by address, so that the same list gives the same picture.
    const auto nearness = [](const Entry& entry) { return std::pair(entry.item->depth, entry.item); };
    // Equal keys must lie side by side to be merged. Within a key the nearest comes first, so that
    // it stands for its batch in the later sorting.
    std::ranges::sort(solid, {}, [&](const Entry& entry) { return std::pair(entry.Key(), nearness(entry)); });
    // From far to near, as blending requires. Only neighbours can merge here: items A, B, A make
    // three batches even if both A have equal keys.
    std::ranges::sort(seeThrough, {}, [](const Entry& entry) { return std::pair(-entry.item->depth, entry.item); });

    // Cleared once for both calls below, since the second appends to the instances of the first.
    _instances.clear();
    AddBatches(solid, _solid);
    AddBatches(seeThrough, _seeThrough);
    // Replaces the order of the keys, which contain addresses, with near before far. Batches can
    // move freely because each holds the index of its first instance.
    std::ranges::sort(_solid, {}, [&](const Batch& batch) { return nearness(batch.first); });
    Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    PoseSkins(list);
}

void MeshPass::DropOrphans() {
    _meshes.DropOrphans();
    _textures.DropOrphans();
}

void MeshPass::AddBatches(std::span<const Entry> entries, std::vector<Batch>& batches) {
    batches.clear();
    for (const Entry& entry : entries) {
        if (batches.empty() || batches.back().first.Key() != entry.Key()) batches.push_back({entry, _instances.size()});
        const MeshItem& item = *entry.item;
        const bool glossy = item.gloss >= LeastGloss;
        ++batches.back().instanceCount;
        // See-through surfaces all take the one shader, which halves the ways of blending to be compiled.
        batches.back().glossy |= glossy || item.transparent;

        const bool posed = item.boneCount > 0;
        // A posed mesh is placed by its vertices, once they have been posed.
        if (!posed) batches.back().fogged |= ReachesFog(item.mesh->bounds.Transformed(item.toWorld), _fogPlane);
        // Transposing puts the rows into columns, of which three are enough: the last row of such
        // a placement is 0 0 0 1.
        const Mat4 rows = posed ? Mat4(1) : glm::transpose(item.toWorld);
        _instances.push_back({{rows[0], rows[1], rows[2]},
                              item.color,
                              item.tilingAndOffset,
                              {glossy ? item.gloss : 0, item.glow, item.doubleSided, item.transparent}});
    }
}

void MeshPass::PoseSkins(const DrawList& list) {
    _posed.clear();
    struct Posed {
        std::size_t start;
        bool fogged;
    };
    // Items that share their first bone are posed once, for example the slots of one figure. They
    // must therefore have the same mesh and the same number of bones.
    std::map<int, Posed> byFirstBone;
    for (auto* batches : {&_solid, &_seeThrough}) {
        for (Batch& batch : *batches) {
            const MeshItem& item = *batch.first.item;
            if (item.boneCount == 0) continue;
            // The start is read before the vertices are appended, and so marks the first of them.
            auto [posed, isNew] = byFirstBone.try_emplace(item.firstBone, Posed{_posed.size(), false});
            if (isNew) {
                AppendPosed(_posed, *item.mesh, std::span(list.bones).subspan(item.firstBone, item.boneCount));
                posed->second.fogged =
                    std::ranges::any_of(std::span(_posed).subspan(posed->second.start),
                                        [&](const Vertex& vertex) { return IsInFog(vertex.position, _fogPlane); });
            }
            batch.firstPosed = posed->second.start;
            batch.fogged = posed->second.fogged;
        }
    }
    if (!_posed.empty()) Upload(GL_ARRAY_BUFFER, _posedBuffer, _posed, GL_STREAM_DRAW);
}

void MeshPass::Draw(const std::vector<Batch>& batches, RenderStats& stats) {
    glBindVertexArray(_layout);
    // Counting starts from what is already in the statistics, so triangles of earlier passes do
    // not bring the flush forward.
    int trianglesAtFlush = stats.triangles;
    for (const Batch& batch : batches) {
        const MeshItem& item = *batch.first.item;
        const GpuMesh& mesh = _meshes.Get(item.mesh, *item.mesh);
        BindGeometry(batch, mesh);
        // The indices follow the nesting in the constructor: textured, glossy, fogged.
        _programs[item.texture != nullptr][batch.glossy][batch.fogged].Use();
        if (item.texture) glBindTexture(GL_TEXTURE_2D, _textures.Get(item.texture, *item.texture).id);
        (item.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
        // Clockwise triangles face the viewer; mirroring turns them round, so the test is turned
        // too.
        glFrontFace(batch.first.mirrored ? GL_CCW : GL_CW);

        const auto count = static_cast<GLsizei>(item.mesh->slots[item.slot].size());
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                BufferOffset(mesh.slotStarts[item.slot] * sizeof(std::uint32_t)), batch.instanceCount);
        ++stats.drawCalls;
        // 36 indices drawn 10 times count as 36 / 3 * 10 = 120 triangles.
        stats.triangles += count / 3 * batch.instanceCount;

        if (_isSoftware && stats.triangles - trianglesAtFlush >= TrianglesAFlush) {
            glFlush();
            trianglesAtFlush = stats.triangles;
        }
    }
    // A mirrored last batch must not leave its winding behind for later drawing.
    glFrontFace(GL_CW);
}

void MeshPass::BindGeometry(const Batch& batch, const GpuMesh& mesh) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBindBuffer(GL_ARRAY_BUFFER, batch.first.item->boneCount > 0 ? _posedBuffer : mesh.vertices);
    // OpenGL ES 3.0 draws have no base vertex or base instance, so the start of a batch goes into
    // the attribute pointers instead.
    const std::size_t start = batch.firstPosed * sizeof(Vertex);
    PointAttribute(0, 3, sizeof(Vertex), start + offsetof(Vertex, position));
    PointAttribute(1, 3, sizeof(Vertex), start + offsetof(Vertex, normal));
    PointAttribute(2, 2, sizeof(Vertex), start + offsetof(Vertex, uv));
    PointAttribute(3, 4, sizeof(Vertex), start + offsetof(Vertex, color));

    // A pointer takes the buffer bound when it is set, so this binding must follow the vertex
    // attributes and precede those of the instances.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
        // An instance is read as six `Vec4` in a row, so its members must keep that order without
        // gaps.
        PointAttribute(VertexAttributes + i, 4, sizeof(Instance),
                       batch.firstInstance * sizeof(Instance) + i * sizeof(Vec4));
    }
}
