#pragma once

#include "framework/resource/parameter_data_file.h"

namespace App::Sports::Athhun {

/// Hurdles by their height in centimetres; a spring that throws a runner ahead, and one that only throws it up.
enum class HurdleType { H100, H050, H150, H180, H200, SPRING, SPRING2 };

/// The course of the match's variation. Without its file the track is bare.
class AthhunHurdleParameter : public Fwk::ParameterDataFile {
    REFLECT(AthhunHurdleParameter, ParameterDataFile, FIELDS(hurdleObject))

public:
    struct HurdleInfo {
        REFLECT_RECORD(FIELDS(Distance, Type, comJumpSpring))

        /// Tenths from the start; 0 marks an empty slot.
        float Distance = 0;
        HurdleType Type = HurdleType::H100;
        /// The computer jumps this one so as to land on the next spring.
        bool comJumpSpring = false;
    };

    /// Where a hurdle stands in one lane: its path time, place and angles.
    struct HurdleTransform {
        REFLECT_RECORD(FIELDS(pathTime, x, z, rx, ry))

        float pathTime = 0;
        float x = 0;
        float z = 0;
        float rx = 0;
        float ry = 0;
    };

    /// Every list is in running order. The getters give units.
    struct HurdleObject {
        REFLECT_RECORD(FIELDS(Info, transform0, transform1, transform2, transform3, Adjust0, Adjust1, Adjust2, Adjust3,
                              AdjustMark, MarkDistance))
        static constexpr int HurdleMax = 30;

        const HurdleTransform& GetHurdleTransform(int playerIndex, int hurdleIndex) const;
        void SetHurdleTransform(int playerIndex, int hurdleIndex, const HurdleTransform& transform);
        /// Sideways shifts of a hurdle and of its guide mark, and how far before the hurdle the mark lies.
        float GetAdjust(int playerIndex, int hurdleIndex) const;
        float GetAdjustMark(int hurdleIndex) const;
        float GetMarkDistance(int hurdleIndex) const;

        int GetHurdleCount() const { return hurdleCount; }
        /// Reports a count that some list is too short for, and takes as many as all of them hold.
        void SetHurdleCount(int count);
        static int GetHurdleCountMax() { return HurdleMax; }

        std::vector<HurdleInfo> Info = std::vector<HurdleInfo>(HurdleMax);
        std::vector<HurdleTransform> transform0 = std::vector<HurdleTransform>(HurdleMax);
        std::vector<HurdleTransform> transform1 = std::vector<HurdleTransform>(HurdleMax);
        std::vector<HurdleTransform> transform2 = std::vector<HurdleTransform>(HurdleMax);
        std::vector<HurdleTransform> transform3 = std::vector<HurdleTransform>(HurdleMax);
        std::vector<float> Adjust0 = std::vector<float>(HurdleMax);
        std::vector<float> Adjust1 = std::vector<float>(HurdleMax);
        std::vector<float> Adjust2 = std::vector<float>(HurdleMax);
        std::vector<float> Adjust3 = std::vector<float>(HurdleMax);
        std::vector<float> AdjustMark = std::vector<float>(HurdleMax);
        std::vector<float> MarkDistance = std::vector<float>(HurdleMax);

    private:
        int hurdleCount = 0;
    };

    /// That of the running match; throws when there is none.
    static const HurdleObject& course();

    HurdleObject hurdleObject;

private:
    void OnCreate() override;
};

}  // namespace App::Sports::Athhun
