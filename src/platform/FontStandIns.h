#pragma once

namespace sonaveld {

/// Maps the font families the windows were designed with ("MS Sans Serif", "Arial",
/// "Verdana") to free faces of the same metrics class that the set-up installs, so captions
/// fit the sizes laid out for them. Call once after the application object exists.
void installFontStandIns();

} // namespace sonaveld
