#pragma once

namespace Engine {

enum class ShadowQuality { Off, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
/// A stable map moves in whole texels, so its edges keep still under a moving camera.
enum class ShadowProjection { CloseFit, StableFit };
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
enum class AnisotropicFiltering { Off, PerTexture, Forced };

/// The switches that trade looks for speed. A change shows in the next frame.
struct QualitySettings {
    static QualitySettings& Current();

    /// 0 drops the highlights of glossy materials.
    int pixelLightCount = 1;
    /// How many of its largest mip levels a mesh's texture gives up.
    int textureLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::PerTexture;
    /// Samples for perspective cameras that draw straight to the screen; a render texture has its own count.
    int antiAliasing = 4;
    /// A perspective view drawn with one sample has its stair-stepped edges softened as it is copied on: far cheaper
    /// than samples on a software driver, and a little softer.
    bool edgeFilter = false;
    ShadowQuality shadows = ShadowQuality::Soft;
    ShadowResolution shadowResolution = ShadowResolution::High;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    /// How far from the camera shadows reach.
    float shadowDistance = 2.0f;
    /// How far toward the sun, beyond the view, things still cast.
    float shadowNearPlaneOffset = 2.0f;
    /// Bones that a vertex follows: 1, 2 or 4.
    int skinWeights = 4;
    bool fog = true;

    /// Kept for the presets that set them. The flat look has one unbaked shadow map and hard-edged particles.
    ShadowmaskMode shadowmaskMode = ShadowmaskMode::DistanceShadowmask;
    int shadowCascades = 0;
    bool softParticles = false;
};

}  // namespace Engine
