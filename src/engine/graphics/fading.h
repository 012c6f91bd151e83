#pragma once

/// When a thing in the world leaves the picture. A fading solid is drawn as a see-through one.
struct Fading {
    /// Fades out as it comes between the eye and what the camera keeps in view (`Camera::keepInView`).
    bool givesWay = false;
    /// Not drawn beyond this far in front of the eye; 0 is no limit.
    float drawDistance = 0;
};
