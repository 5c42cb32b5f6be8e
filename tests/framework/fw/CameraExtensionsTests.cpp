/*
 * Checks the camera helpers that turn a field of view into a near plane height and back, and that
 * write an off-centre projection matrix. Each test works on the one camera its fixture makes.
 * Beside the computed values, the tests pin down what must stay untouched: the clip planes, and
 * the old projection or field of view when the input gives no usable result. A null camera throws,
 * while unusable numbers log one error.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/fw/CameraExtensions.h"
#include "framework/fw/Errors.h"
#include "support/EngineTest.h"

namespace OrvFramework::Fw {
namespace {

using Rows = std::array<std::array<float, 4>, 4>;

class CameraExtensionsTest : public testsupport::EngineTest {
  protected:
    CameraExtensionsTest() : camera_(Create("Camera").AddComponent<engine::Camera>()) {}

    // Refers to a component owned by its scene object, so it is valid only while that object lives
    // in the test scene.
    engine::Camera& camera_;
};

// The height is 2 * near * tan(fov / 2), with the angle in degrees: for 0.3 and 60 that is 0.6 *
// tan(30) = 0.34641.
struct NearPlaneCase {
    float nearPlane;
    float fieldOfView;
    float height;
};

class CameraExtensionsNearPlane : public CameraExtensionsTest,
                                  public ::testing::WithParamInterface<NearPlaneCase> {};

TEST_P(CameraExtensionsNearPlane, HeightAndFieldOfViewAreInverses) {
    const NearPlaneCase c = GetParam();
    camera_.SetNearClipPlane(c.nearPlane);
    camera_.SetFieldOfView(c.fieldOfView);
    const float height = CameraExtensions::GetNearPlaneHeight(&camera_);
    // The tolerance scales with the height, because the cases run from about 0.005 to about 6.9.
    EXPECT_NEAR(height, c.height, c.height * 1e-5f);

    // Moves the field of view away from the expected value, so the check below passes only if the
    // setter writes it.
    camera_.SetFieldOfView(1.0f);
    CameraExtensions::SetFovFromNearPlaneHeight(&camera_, height);
    EXPECT_NEAR(camera_.FieldOfView(), c.fieldOfView, 1e-3f);
    EXPECT_FLOAT_EQ(camera_.NearClipPlane(), c.nearPlane);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraExtensionsNearPlane,
                         ::testing::Values(NearPlaneCase{0.3f, 60.0f, 0.34641016f},
                                           NearPlaneCase{1.0f, 90.0f, 2.0f},
                                           NearPlaneCase{0.01f, 30.0f, 0.0053589838f},
                                           NearPlaneCase{2.0f, 120.0f, 6.9282032f}));

// The first row of the table, worked through: 2n / (r - l) = 2 / 4 = 0.5, (r + l) / (r - l) = 2 /
// 4 = 0.5, -(f + n) / (f - n) = -12 / 10 = -1.2 and -2fn / (f - n) = -22 / 10 = -2.2.
struct FrustumCase {
    float l, r, b, t, n, f;
    Rows rows;  // top to bottom, left to right
};

class CameraExtensionsOffCenter : public CameraExtensionsTest,
                                  public ::testing::WithParamInterface<FrustumCase> {};

TEST_P(CameraExtensionsOffCenter, WritesAllSixteenEntries) {
    const FrustumCase c = GetParam();
    camera_.SetProjectionMatrix(engine::Matrix4(7.0f) + 3.0f);  // no zero anywhere
    CameraExtensions::SetOffCenterProjection(&camera_, c.l, c.r, c.b, c.t, c.n, c.f);

    const engine::Matrix4 m = camera_.ProjectionMatrix();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The engine matrix is indexed column first, the expected table row first, hence the
            // swapped indices.
            EXPECT_NEAR(m[column][row], c.rows[row][column], 1e-6f)
                << "row " << row << ", column " << column;
        }
    }
    // The n and f arguments go into the matrix only; the camera's own clip planes keep the values
    // they had.
    EXPECT_FLOAT_EQ(camera_.NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera_.FarClipPlane(), 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Frustums, CameraExtensionsOffCenter,
    ::testing::Values(
        FrustumCase{
            -1, 3, -2, 2, 1, 11,
            Rows{{{0.5f, 0, 0.5f, 0}, {0, 0.5f, 0, 0}, {0, 0, -1.2f, -2.2f}, {0, 0, -1, 0}}}},
        FrustumCase{-0.5f, 0.5f, -0.25f, 0.75f, 0.5f, 100,
                    Rows{{{1, 0, 0, 0},
                          {0, 1, 0.5f, 0},
                          {0, 0, -100.5f / 99.5f, -100.0f / 99.5f},
                          {0, 0, -1, 0}}}}));

struct DegenerateCase {
    float l, r, b, t, n, f;
};

class CameraExtensionsDegenerate : public CameraExtensionsTest,
                                   public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(CameraExtensionsDegenerate, LeavesTheProjectionAndLogsOneError) {
    const DegenerateCase c = GetParam();
    const engine::Matrix4 before(2.0f);
    camera_.SetProjectionMatrix(before);

    engine::LogCapture log;
    CameraExtensions::SetOffCenterProjection(&camera_, c.l, c.r, c.b, c.t, c.n, c.f);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(camera_.ProjectionMatrix(), before);
}

// Each row makes one extent zero, in turn r - l, t - b and f - n, and each of these is a divisor
// in the matrix.
INSTANTIATE_TEST_SUITE_P(EmptyFrustums, CameraExtensionsDegenerate,
                         ::testing::Values(DegenerateCase{1, 1, -1, 1, 1, 10},
                                           DegenerateCase{-1, 1, 2, 2, 1, 10},
                                           DegenerateCase{-1, 1, -1, 1, 5, 5}));

TEST_F(CameraExtensionsTest, ANullCameraIsANullReference) {
    EXPECT_THROW(CameraExtensions::GetNearPlaneHeight(nullptr), NullReferenceError);
    EXPECT_THROW(CameraExtensions::SetFovFromNearPlaneHeight(nullptr, 1.0f), NullReferenceError);
    EXPECT_THROW(CameraExtensions::SetOffCenterProjection(nullptr, -1, 1, -1, 1, 1, 2),
                 NullReferenceError);
}

TEST_F(CameraExtensionsTest, AFieldOfViewThatCannotBeComputedIsNotWritten) {
    // With a near plane of 0 and a height of 0 the ratio is 0 / 0, which is not a number, so the
    // field of view must keep its earlier 60.
    camera_.SetNearClipPlane(0.0f);
    engine::LogCapture log;
    CameraExtensions::SetFovFromNearPlaneHeight(&camera_, 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FLOAT_EQ(camera_.FieldOfView(), 60.0f);
}

}  // namespace
}  // namespace OrvFramework::Fw
