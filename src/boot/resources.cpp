/*
 * Expands one list of names twice, first to declare each file's embedded bytes and size, then to
 * fill the null-ended table, so the declarations and the records cannot drift apart.
 */
#include "resources.h"
#include "embedded.h"

#define RESOURCES(X)                                                                               \
	X(belt_tooth_png) X(belt_track_png) X(bubble_png) X(bush01_png) X(bush02_png) X(knoll01_png)   \
	X(knoll02_png) X(knoll03_png) X(knoll04_png) X(vemo_png) X(star_png) X(tree01_png)             \
	X(turret_body_png) X(turret_cannon_png) X(vera_ttf) X(wheel_0_png) X(wheel_1_png)              \
	X(wheel_2_png) X(wheel_3_png) X(wheel_4_png) X(wheel_5_png) X(wheel_6_png) X(wheel_7_png)      \
	X(wheel_8_png) X(wheel_9_png)

#define DECLARE_RESOURCE(name) VEMO_EMBEDDED(name)
RESOURCES(DECLARE_RESOURCE)

namespace vemo
{

// The name gains a leading underscore: star_png is recorded as "_star_png".
#define RESOURCE_RECORD(name) {"_" #name, embedded::name, (int) embedded::name##_size},
const Resource resources[] = {RESOURCES(RESOURCE_RECORD){nullptr, nullptr, 0}};

} // vemo
