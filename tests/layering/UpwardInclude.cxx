// Compiles only if the layers leak: the scene library may see its own headers and the core's, not the renderer's.
#include "engine/scene/Object.h"
#include "engine/render/Camera.h"
