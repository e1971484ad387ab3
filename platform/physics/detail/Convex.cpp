/*
 * Answers distance, sweep and contact questions between convex pieces, where the first has a
 * Bullet shape and the second may be a bare triangle. Closest runs Bullet's GJK search with a
 * penetration solver, Sweep repeats it along a motion, and FindContacts widens its single nearest
 * point into a patch by clipping the two facing sides against each other. Normals point from the
 * second piece to the first, contact points lie on the second, and distances below zero mean
 * overlap.
 */
#include "platform/physics/detail/Convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

#include "platform/core/World.h"

namespace ll::detail {

namespace {

constexpr double kSweepTolerance = 1e-5;  // m
// Serves both as the least approach that counts as a hit in a sweep and as the spacing below which
// neighbouring corners are one.
constexpr double kGrazingDepth = 1e-4;    // m
constexpr int kMaxSweepRounds = 24;
/// A solid that dips less than this below a triangle's plane rests on its face, not against its edge, m.
constexpr double kRestingDepth = 0.03;
/// Likewise for one whose deepest corner has gone through the triangle itself, m.
constexpr double kPiercingDepth = 0.15;
/// The cosine within which a face counts as lying against a contact.
constexpr double kFlush = 0.95;

/// The side of a piece that looks most nearly a given way. A capsule's is a line; a sphere has none.
struct Face {
    btVertexArray corners;
    btVector3 normal;
};

// Working buffers that FindFaceContacts borrows, so their content holds no longer than until its
// next call.
struct FaceScratch {
    Face first;
    Face second;
    btVertexArray clipped;
};

// The direction must have unit length, since the margin is added along it. Multiplying it by the
// basis from the left turns it into the piece's own space.
btVector3 Support(const Convex& piece, const btVector3& direction) {
    const btVector3 core = piece.shape->localGetSupportingVertexWithoutMargin(direction * piece.pose.getBasis());
    return piece.pose * core + direction * piece.shape->getMargin();
}

/// How far `a` stays clear of the triangle's plane.
double PlaneGap(const Convex& a, const Convex& triangle, const btVector3& normal) {
    // Measured from the deepest point of the first piece: a sphere of radius 0.5 centred 0.4 above
    // the plane gives -0.1.
    return (Support(a, -normal) - triangle.pose.getOrigin()).dot(normal);
}

// Compares areas without dividing, and height above the plane drops out. For edges (1, 0, 0) and
// (0, 1, 0) from the origin, the point (0.25, 0.5, 7) gives u = 0.25 and v = 0.5, whose sum is
// within 1.
bool IsOver(const btVector3& point, const Convex& triangle) {
    const btVector3 way = point - triangle.pose.getOrigin();
    const btVector3 normal = triangle.edges[0].cross(triangle.edges[1]);
    const double u = way.cross(triangle.edges[1]).dot(normal);
    const double v = triangle.edges[0].cross(way).dot(normal);
    return u >= 0 && v >= 0 && u + v <= normal.length2();
}

void FindBoxFace(const btBoxShape& box, const btVector3& direction, Face& face) {
    const int axis = direction.closestAxis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    face.normal = kZero;
    face.normal[axis] = direction[axis] < 0 ? -1 : 1;
    // The corners go round the face, because ClipToFace takes neighbours in the list as the ends
    // of an edge.
    for (const auto& [u, v] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        btVector3 signs = face.normal;
        signs[(axis + 1) % 3] = u;
        signs[(axis + 2) % 3] = v;
        face.corners.push_back(half * signs);
    }
}

void FindHullFace(const btPolyhedralConvexShape& hull, const btVector3& direction, Face& face) {
    const btConvexPolyhedron* polyhedron = hull.getConvexPolyhedron();
    const btFace* best = nullptr;
    // Without polyhedron data the face stays empty with a zero normal, and FindContacts then falls
    // back on the nearest point.
    for (int i = 0; polyhedron && i < polyhedron->m_faces.size(); ++i) {
        const btFace& side = polyhedron->m_faces[i];
        const btVector3 normal(side.m_plane[0], side.m_plane[1], side.m_plane[2]);
        if (best && normal.dot(direction) <= face.normal.dot(direction)) continue;
        best = &side;
        face.normal = normal;
    }
    for (int i = 0; best && i < best->m_indices.size(); ++i) {
        face.corners.push_back(polyhedron->m_vertices[best->m_indices[i]] + face.normal * hull.getMargin());
    }
}

// The normal is left at zero, so a capsule's line is clipped against the other piece's face but
// never serves as the reference itself.
void FindCapsuleLine(const btCapsuleShape& capsule, const btVector3& direction, Face& face) {
    btVector3 end = kZero;
    end[capsule.getUpAxis()] = capsule.getHalfHeight();
    face.corners.push_back(direction * capsule.getRadius() + end);
    face.corners.push_back(direction * capsule.getRadius() - end);
}

void FindFace(const Convex& piece, const btVector3& direction, Face& face) {
    face.corners.resize(0);
    face.normal = kZero;
    const btVector3 local = direction * piece.pose.getBasis();
    if (piece.IsTriangle()) {
        for (const btVector3& corner : {kZero, piece.edges[0], piece.edges[1]}) face.corners.push_back(corner);
        face.normal = piece.NormalFacing(piece.pose.getOrigin() + direction);
    } else if (piece.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        FindBoxFace(static_cast<const btBoxShape&>(*piece.shape), local, face);
    } else if (piece.shape->isPolyhedral()) {
        FindHullFace(static_cast<const btPolyhedralConvexShape&>(*piece.shape), local, face);
    } else if (piece.shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        FindCapsuleLine(static_cast<const btCapsuleShape&>(*piece.shape), local, face);
    }
    face.normal = piece.pose.getBasis() * face.normal;
    for (int i = 0; i < face.corners.size(); ++i) face.corners[i] = piece.pose * face.corners[i];
}

/// Leaves in `incident` the part of it that lies over `reference`.
void ClipToFace(const Face& reference, btVertexArray& incident, btVertexArray& scratch) {
    const btVertexArray& corners = reference.corners;
    for (int i = 0; i < corners.size(); ++i) {
        btVector3 outward = (corners[(i + 1) % corners.size()] - corners[i]).cross(reference.normal);
        // The corner after the edge lies inside, so a plane that has it outside is turned round.
        // This makes the winding of the reference face irrelevant.
        if (outward.dot(corners[(i + 2) % corners.size()] - corners[i]) > 0) outward = -outward;
        scratch.resize(0);
        btPolyhedralContactClipping::clipFace(incident, scratch, outward, -outward.dot(corners[i]));
        incident.copyFromArray(scratch);
    }
}

/// False when the pieces meet in a point or crosswise rather than face to face.
bool FindFaceContacts(const Convex& a, const Convex& b, const btVector3& normal, std::vector<Proximity>& contacts) {
    auto& [faceA, faceB, scratch] = Service<FaceScratch>();
    FindFace(a, -normal, faceA);
    FindFace(b, normal, faceB);
    // The face that lies flatter against the contact becomes the reference, and the other is cut
    // to its outline.
    const bool referenceIsB = faceB.normal.dot(normal) >= -faceA.normal.dot(normal);
    const Face& reference = referenceIsB ? faceB : faceA;
    btVertexArray& incident = referenceIsB ? faceA.corners : faceB.corners;
    const double alignment = std::abs(reference.normal.dot(normal));
    if (alignment < kFlush) return false;

    ClipToFace(reference, incident, scratch);
    const std::size_t before = contacts.size();
    for (int i = 0; i < incident.size(); ++i) {
        // Dividing by the cosine turns the distance from the plane into one along the contact
        // normal. At most this adds about 5 percent, given the check above.
        const double distance = (incident[i] - reference.corners[0]).dot(reference.normal) / alignment;
        // Clipping can leave the same corner twice in a row, which would count one contact double.
        const bool isRepeat = i > 0 && incident[i].distance2(incident[i - 1]) < kGrazingDepth * kGrazingDepth;
        if (distance > kContactOffset || isRepeat) continue;
        // A corner of the first piece is moved along the normal onto the second; a corner of the
        // second is already there.
        contacts.push_back({referenceIsB ? incident[i] - normal * distance : incident[i], normal, distance});
    }
    return contacts.size() > before;
}

}  // namespace

Convex Convex::Of(const btConvexShape& shape, const btTransform& pose) {
    // Keeps a pointer to the shape, which must outlive the piece.
    Convex piece{&shape, pose, {kZero, kZero}, {}};
    shape.getAabb(pose, piece.bounds.min, piece.bounds.max);
    return piece;
}

Convex Convex::Triangle(const btVector3& a, const btVector3& b, const btVector3& c) {
    // The first corner is the origin and the other two are offsets from it, so a triangle has no
    // rotation of its own.
    Convex piece{nullptr, PoseAt(a), {b - a, c - a}, {a, a}};
    piece.bounds.Include(b);
    piece.bounds.Include(c);
    return piece;
}

// Triangles count from both sides: the normal is turned towards the point, whatever the winding.
btVector3 Convex::NormalFacing(const btVector3& point) const {
    const btVector3 normal = edges[0].cross(edges[1]).safeNormalize();
    return normal.dot(point - pose.getOrigin()) < 0 ? -normal : normal;
}

std::optional<Proximity> Closest(const Convex& a, const Convex& b, double maxDistance) {
    std::optional<btTriangleShape> triangle;
    if (b.IsTriangle()) {
        // A cheap way out before the search, as nothing can be nearer to the triangle than to its
        // plane.
        if (PlaneGap(a, b, b.NormalFacing(a.pose.getOrigin())) > maxDistance) return {};
        triangle.emplace(kZero, b.edges[0], b.edges[1]).setMargin(0);
    }
    const btConvexShape* shapeB = triangle ? &*triangle : b.shape;

    btVoronoiSimplexSolver simplex;
    simplex.setEqualVertexThreshold(kSweepTolerance * kSweepTolerance);
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    // The search works on the cores inside the margins, so its limit has to be wider by both. The
    // exact limit is applied to the result below.
    input.m_maximumDistanceSquared = btPow(maxDistance + a.shape->getMargin() + shapeB->getMargin(), 2);
    btPointCollector result;
    btGjkPairDetector(a.shape, shapeB, &simplex, &depthSolver).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance > maxDistance) return {};
    return Proximity{result.m_pointInWorld, result.m_normalOnBInWorld, result.m_distance};
}

// Steps the piece forward by as much as the current gap surely allows. With a motion of 2 straight
// at a face 0.5 away and a clearance of 0.1, the gap of 0.4 gives a fraction of 0.2, where the
// next round finds no gap left and reports the hit.
std::optional<SweepHit> Sweep(Convex a, const btVector3& motion, const Convex& b, double clearance) {
    const btVector3 start = a.pose.getOrigin();
    if (b.IsTriangle()) {
        const btVector3 normal = b.NormalFacing(start);
        // Even the whole motion does not bring the deepest point within the clearance of the
        // plane.
        if (PlaneGap(a, b, normal) + std::min(0.0, motion.dot(normal)) > clearance) return {};
    }

    // The distance is a convex function of the fraction, so following its tangent never overshoots.
    const double reach = motion.length() + clearance;
    double fraction = 0;
    for (int round = 0;; ++round) {
        const std::optional<Proximity> nearest = Closest(a, b, reach);
        if (!nearest) return {};
        const double closing = -motion.dot(nearest->normal);
        const double gap = nearest->distance - clearance;
        // A piece that slides along or moves away does not hit, even if it already overlaps; nor
        // does one whose remaining motion is too short for the gap.
        if (closing < kGrazingDepth || gap > closing * (1 - fraction) + kSweepTolerance) return {};
        // The last round accepts what it has reached, which bounds the work, and the tolerance may
        // have carried the fraction just past 1.
        if (gap < kSweepTolerance || round == kMaxSweepRounds) return SweepHit{*nearest, std::min(fraction, 1.0)};
        fraction += gap / closing;
        a.pose.setOrigin(start + motion * fraction);
    }
}

void FindContacts(const Convex& a, const Convex& b, std::vector<Proximity>& contacts) {
    std::optional<Proximity> nearest = Closest(a, b, kContactOffset);
    if (!nearest) return;
    if (b.IsTriangle()) {
        // Otherwise whatever slides over a mesh trips on the edges between its triangles.
        const btVector3 normal = b.NormalFacing(a.pose.getOrigin());
        const double gap = PlaneGap(a, b, normal);
        // A dip of 0.02 rests on the face wherever it is. One of 0.1 does so only if the deepest
        // point is over the triangle; otherwise the edge's normal stands and the piece can be
        // stopped sideways.
        const bool isOnFace = gap > -kRestingDepth || (gap > -kPiercingDepth && IsOver(Support(a, -normal), b));
        // The deepest point may lie beyond the triangle's edge, where the plane alone would claim
        // an overlap. A gap of -0.02 with a true distance of 0.01 stays 0.01.
        if (isOnFace) *nearest = {nearest->point, normal, std::max(gap, nearest->distance)};
    }
    if (!FindFaceContacts(a, b, nearest->normal, contacts)) contacts.push_back(*nearest);
}

}  // namespace ll::detail
