#pragma once

#include "platform/core/Component.h"

/// Marks the template of a pop-up message (the warning shown when a path touches a forbidden
/// surface); what the message shows and how long it stays is the template's own business.
class Message : public engine::Component {
    INK_OBJECT(Message, engine::Component)
};
