#pragma once
// The one-line CSV files through which noctigram-batch takes a moving object or a meteor stream.
// Every number is checked (finite, and what the engine needs) before the engine sees it; a bad
// file raises UsageError with a one-line message.
#include <string>

#include "astro/meteor_stream.h"
#include "astro/orbital_elements.h"

namespace batch {

// style,name,T_or_epoch_jd,peri_arg,node,incl,q,e,M,a[,H,G_or_K]
//   style C (comet: T, q, e) or M (minor planet: epoch, e, M, a); angles in degrees, distances in
//   AU; fields the style does not use may be empty. H (-100 to 100, -100: none) and G (-1 to 1)
//   or K (-1 to 50) are optional; without them there is no magnitude.
astro::OrbitalElements ReadElementsFile(const std::string& path);

// name,solar_longitude_deg,radiant_ra_hours,radiant_dec_deg,daily_ra_deg,daily_dec_deg,zhr,
// days_before,days_after,main_slope,background_zhr,slope_before,slope_after
//   the fields of the meteor-stream record in their order, each within the range that the stream
//   editor accepts (zhr and background_zhr whole numbers from 0 to 999999, slopes 0 to 99 ...).
astro::MeteorStream ReadMeteorFile(const std::string& path);

} // namespace batch
