/*
 * Turns a damage record into JSON text and back. Writing nests: a generic list writer calls the
 * writer of its entry type, down to single vectors. Reading mirrors this with small readers that
 * check the type of what they take and throw at a flaw; the public parser catches that and returns
 * it as text. Calls share no state.
 */
#include "vehicle/feedback/damage/DamageRecord.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ll {
namespace {

using Json = nlohmann::json;
/// For writing, where the order of the keys is part of the format.
using OrderedJson = nlohmann::ordered_json;

// Floats are written as the doubles they equal, so that reading them back rounds nothing.
OrderedJson Write(const Vec3& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

OrderedJson Write(const OriginalWheelPos& wheel) {
    const Quat& q = wheel.wheelRotation;
    return {{"wheelPosition", Write(wheel.wheelPosition)},
            {"wheelRotation", {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}}};
}

// Declared ahead because WriteList must know this overload, while its body in turn calls
// WriteList.
OrderedJson Write(const OriginalMeshVerts& mesh);

OrderedJson WriteList(const auto& list) {
    // Starting from an explicit array makes an empty list come out as [], not null, which the
    // array check in ReadList would refuse.
    OrderedJson array = OrderedJson::array();
    for (const auto& entry : list) array.push_back(Write(entry));
    return array;
}

OrderedJson Write(const OriginalMeshVerts& mesh) {
    return {{"meshVerts", WriteList(mesh.meshVerts)}};
}

// The readers throw std::invalid_argument at the first flaw.
const Json& Member(const Json& object, const char* key, bool (Json::*hasRightType)() const noexcept) {
    // On a value that is not an object, find returns end, so a bare number or a list where an
    // object belongs is reported as a missing member.
    const auto member = object.find(key);
    if (member == object.end() || !((*member).*hasRightType)()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is missing or of the wrong type");
    }
    return *member;
}

float ReadFloat(const Json& object, const char* key) {
    const auto value = Member(object, key, &Json::is_number).get<double>();
    // Past the largest float by half a step, a double would round to infinity.
    if (std::abs(value) >= 0x1.ffffffp127) throw std::invalid_argument("a number is not finite");
    return static_cast<float>(value);
}

Vec3 ReadVector(const Json& v) {
    return {ReadFloat(v, "x"), ReadFloat(v, "y"), ReadFloat(v, "z")};
}

template <class T>
std::vector<T> ReadList(const Json& object, const char* key, T (*read)(const Json&)) {
    std::vector<T> list;
    for (const Json& entry : Member(object, key, &Json::is_array)) list.push_back(read(entry));
    return list;
}

OriginalMeshVerts ReadMesh(const Json& mesh) {
    return {ReadList(mesh, "meshVerts", ReadVector)};
}

OriginalWheelPos ReadWheel(const Json& wheel) {
    const Json& rotation = Member(wheel, "wheelRotation", &Json::is_object);
    // The rotation's x, y and z are read like a vector's, from the same object that holds w.
    return {ReadVector(Member(wheel, "wheelPosition", &Json::is_object)),
            Quat(ReadFloat(rotation, "w"), ReadVector(rotation))};
}

bool ReadLamp(const Json& broken) {
    if (!broken.is_boolean()) throw std::invalid_argument("a lamp is neither true nor false");
    return broken.get<bool>();
}

}  // namespace

std::string ToJson(const DamageData& record) {
    OrderedJson json;
    json["originalMeshData"] = WriteList(record.originalMeshData);
    json["damagedMeshData"] = WriteList(record.damagedMeshData);
    json["originalWheelData"] = WriteList(record.originalWheelData);
    json["damagedWheelData"] = WriteList(record.damagedWheelData);
    json["lightData"] = record.lightData;
    return json.dump();
}

ParsedDamageData ParseDamageData(const std::string& text) {
    // The last argument turns the parser's exceptions off, so broken text comes back as a
    // discarded value.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return {};
    try {
        DamageData record;
        record.originalMeshData = ReadList(json, "originalMeshData", ReadMesh);
        record.damagedMeshData = ReadList(json, "damagedMeshData", ReadMesh);
        record.originalWheelData = ReadList(json, "originalWheelData", ReadWheel);
        record.damagedWheelData = ReadList(json, "damagedWheelData", ReadWheel);
        record.lightData = ReadList(json, "lightData", ReadLamp);
        // The record is handed over only once all five lists have been read, so a flaw in the last
        // one does not let a half-filled record out.
        return {.record = std::move(record)};
    } catch (const std::invalid_argument& flaw) {
        return {.flaw = flaw.what()};
    }
}

}  // namespace ll
