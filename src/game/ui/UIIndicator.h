#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

/// A gauge: the fill of the image on its own scene object.
class UIIndicator : public engine::Component {
    INK_OBJECT(UIIndicator, engine::Component)

public:
    /// How full the gauge is, from 0 (empty) to 1 (full).
    float Filling() const;
    /// Written values are clamped to [0, 1].
    void SetFilling(float value);

protected:
    /// Subclasses that extend the creation code call this first.
    void OnCreated() override;

    engine::Ref<engine::Image> _image;
};
