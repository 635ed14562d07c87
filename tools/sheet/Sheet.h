// Lays out a contact sheet: a row of pictures for each subject, or for each clip of each subject.
#pragma once

#include <optional>

#include "engine/core/Bitmap.h"

namespace qm::sheet {

struct Order {
    std::vector<std::string> subjects;
    /// "all" stands for every clip of a subject.
    std::vector<std::string> clips;
    std::string clipModel;
    int columns = 6;
    /// The camera's place around the subject, in degrees: 0 is in front, 90 at its right hand.
    float yaw = 30;
    float pitch = 12;
    float zoom = 1;
    /// The height to look at, as a share of the subject's.
    float aim = 0.5f;
    /// How much of an effect is shown.
    float seconds = 1;
    /// The field of view of a camera at the origin.
    std::optional<float> firstPerson;
    bool together = false;
    /// Pictures without labels, before the dark backdrop of a portrait in place of the floor.
    bool portraits = false;
};

/// A picture of each subject on one page, and where each lies on it, by the subject's name.
struct Page {
    Bitmap picture;
    std::vector<std::pair<std::string, IVec2>> corners;
};

/// Needs a world, whose screen size is that of one picture. Prints each subject's triangle count.
Bitmap MakeSheet(const Order& order);
/// The same sheet for `portraits`, with the place of each picture.
Page MakePage(const Order& order);
/// The index of an atlas of that page, whose texture is at `texture` in the resource store.
std::string AtlasIndex(const Page& page, IVec2 cell, const std::string& texture);

}  // namespace qm::sheet
