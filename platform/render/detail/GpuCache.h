#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/render/detail/GpuMesh.h"

namespace ll::render {

/// A texture on the graphics card, premultiplied so that filtering leaves no dark fringes.
class GpuTexture {
public:
    void Upload(const Texture& texture);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, name); }

private:
    GlTexture name;
};

/// Uploads meshes and textures when they are first drawn or have changed, and frees them once nothing holds them.
class GpuCache {
public:
    const GpuMesh& Of(const SharedMesh& mesh) { return meshes.Of(mesh); }
    bool Holds(const SharedMesh& mesh) const { return meshes.entries.contains(mesh.get()); }
    /// Null binds plain white.
    void Bind(const SharedTexture& texture);
    void FreeUnused();

    std::size_t MeshCount() const { return meshes.entries.size(); }

private:
    template <class Source, class Uploaded>
    struct Table {
        struct Entry {
            std::weak_ptr<const Source> source;
            std::uint64_t revision = 0;
            Uploaded uploaded;
        };

        const Uploaded& Of(const std::shared_ptr<const Source>& source) {
            Entry& entry = entries[source.get()];
            if (entry.revision != source->revision || entry.source.expired()) {
                entry.uploaded.Upload(*source);
                entry.source = source;
                entry.revision = source->revision;
            }
            return entry.uploaded;
        }

        void FreeUnused() {
            std::erase_if(entries, [](const auto& pair) { return pair.second.source.expired(); });
        }

        std::unordered_map<const Source*, Entry> entries;
    };

    Table<Mesh, GpuMesh> meshes;
    Table<Texture, GpuTexture> textures;
};

}  // namespace ll::render
