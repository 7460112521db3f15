/*
 * Reads particle ranges from pairs of limits, and bursts from an object whose member names give
 * the times and whose values give the counts.
 */
#include "Engine/Particles/ParticleSettings.h"

#include "Engine/Animation/AuthoredKeys.h"
#include "Engine/Assets/Codec.h"

namespace engine {

void Codec<ParticleRange>::Read(const Reader& reader, ParticleRange& range) {
    const Vec2 limits = engine::Read<Vec2>(reader);
    range = {limits.x, limits.y};
}

void Codec<std::vector<ParticleBurst>>::Read(const Reader& reader, std::vector<ParticleBurst>& bursts) {
    // Reading replaces earlier bursts; the new ones keep the members' order.
    bursts.clear();
    for (const Json::Member& member : reader.Members()) {
        const Reader count = reader.Member(member);
        bursts.push_back({AuthoredKeys::ReadTime(count, member.name), engine::Read<int>(count)});
    }
}

}  // namespace engine
