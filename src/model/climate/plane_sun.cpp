/*
 * Works out how much of an hour's direct solar radiation gets through a glazed plane of given tilt
 * and azimuth, by sampling the sun at six moments of each clock hour. A place and day become a
 * SunOfDay, which PlaneSunOfDay combines with a PlaneNormal into coefficients that are linear in
 * the cosine and sine of the hour angle. From these each hour gets two sums, up and on, and BeamOf
 * turns them and the hour's horizontal beam into the beam behind the cover. Beams does a whole
 * day, four hours at once where the processor allows, and must agree to the bit with the
 * hour-by-hour path. The sums of a year can be shared between planes with equal keys through a
 * small process-wide store guarded by a mutex.
 */
#include "model/climate/plane_sun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/processor_road.h"
#include "model/climate/climate_year_generator.h"
#include "model/shading/sun_position.h"

namespace qn7 {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The meridian enters the solar offset at four minutes per degree. A place at 10 degrees east lies
// 5 degrees west of it, so its sun runs 20 minutes behind the clock before the equation of time is
// added.
constexpr double kClockMeridian = 15.0;  // degrees east of the hourly years' clock
// Six moments an hour stand ten minutes and 2.5 degrees of hour angle apart, the first five
// minutes after the hour begins. SharesAt is written out for exactly this number and refuses to
// compile with another, while BeamsOfHours loops over it, so a change has to be made in both.
constexpr int kSunSteps = 6;
constexpr double kSolarConstant = 1367.0;  // W/m2: no direct beam is stronger
// Beyond this incidence the cover glass lets nothing through.
constexpr double kLastIncidence = 85.0;
// This counts the intervals, not the nodes: 1024 intervals need 1025 node values. The interval is
// (1 - cos 85 degrees) / 1024, about 0.000891 of cosine. The table below holds for this count and
// for kLastIncidence, so changing either one means making the table anew.
constexpr int kCoverNodes = 1024;

// GlazingAngleFactor(incidence / 90, 0, 1) at the nodes kCoverNodes + 1 even steps of the incidence's
// cosine apart from cos 85 degrees to 1, as CoverShares made them on first use: their acos and two
// powers were a tenth of a plane's first year. PlaneSun's tests hold them to the formula.
constexpr std::array<double, kCoverNodes + 1> kCoverNodeShares = {
    0x1.b8ap-3, 0x1.bcb1cp-3, 0x1.c0c18p-3, 0x1.c4cfp-3, 0x1.c8da4p-3, 0x1.cce38p-3,
    0x1.d0eacp-3, 0x1.d4efcp-3, 0x1.d8f2cp-3, 0x1.dcf3cp-3, 0x1.e0f24p-3, 0x1.e4eecp-3,
    0x1.e8e98p-3, 0x1.ece1cp-3, 0x1.f0d84p-3, 0x1.f4cc4p-3, 0x1.f8be8p-3, 0x1.fcae8p-3,
    0x1.004e2p-2, 0x1.02444p-2, 0x1.04394p-2, 0x1.062dp-2, 0x1.082p-2, 0x1.0a11ap-2,
    0x1.0c028p-2, 0x1.0df26p-2, 0x1.0fe1p-2, 0x1.11cecp-2, 0x1.13bb8p-2, 0x1.15a74p-2,
    0x1.1792p-2, 0x1.197b8p-2, 0x1.1b642p-2, 0x1.1d4bep-2, 0x1.1f328p-2, 0x1.21182p-2,
    0x1.22fcap-2, 0x1.24e06p-2, 0x1.26c3p-2, 0x1.28a48p-2, 0x1.2a854p-2, 0x1.2c64ap-2,
    0x1.2e438p-2, 0x1.3021p-2, 0x1.31fdap-2, 0x1.33d96p-2, 0x1.35b3ep-2, 0x1.378dap-2,
    0x1.39664p-2, 0x1.3b3dep-2, 0x1.3d14ap-2, 0x1.3eea8p-2, 0x1.40bf2p-2, 0x1.4292fp-2,
    0x1.4465cp-2, 0x1.46379p-2, 0x1.48088p-2, 0x1.49d84p-2, 0x1.4ba74p-2, 0x1.4d752p-2,
    0x1.4f421p-2, 0x1.510e3p-2, 0x1.52d94p-2, 0x1.54a37p-2, 0x1.566c9p-2, 0x1.5834bp-2,
    0x1.59fbep-2, 0x1.5bc22p-2, 0x1.5d878p-2, 0x1.5f4cp-2, 0x1.610f6p-2, 0x1.62d1dp-2,
    0x1.64936p-2, 0x1.6654p-2, 0x1.6813bp-2, 0x1.69d25p-2, 0x1.6b903p-2, 0x1.6d4cfp-2,
    0x1.6f09p-2, 0x1.70c3ep-2, 0x1.727dfp-2, 0x1.7437p-2, 0x1.75ef4p-2, 0x1.77a67p-2,
    0x1.795ccp-2, 0x1.7b125p-2, 0x1.7cc6cp-2, 0x1.7e7a5p-2, 0x1.802dp-2, 0x1.81debp-2,
    0x1.838f9p-2, 0x1.853f6p-2, 0x1.86ee7p-2, 0x1.889c8p-2, 0x1.8a49ap-2, 0x1.8bf5fp-2,
    0x1.8da15p-2, 0x1.8f4bcp-2, 0x1.90f55p-2, 0x1.929ep-2, 0x1.9445cp-2, 0x1.95ec9p-2,
    0x1.97928p-2, 0x1.99379p-2, 0x1.9adbdp-2, 0x1.9c7f1p-2, 0x1.9e216p-2, 0x1.9fc2fp-2,
    0x1.a1638p-2, 0x1.a3034p-2, 0x1.a4a21p-2, 0x1.a6402p-2, 0x1.a7dd1p-2, 0x1.a9796p-2,
    0x1.ab14ap-2, 0x1.acaf1p-2, 0x1.ae48ap-2, 0x1.afe15p-2, 0x1.b1793p-2, 0x1.b3102p-2,
    0x1.b4a63p-2, 0x1.b63b6p-2, 0x1.b7cfcp-2, 0x1.b9634p-2, 0x1.baf5ep-2, 0x1.bc879p-2,
    0x1.be188p-2, 0x1.bfa8ap-2, 0x1.c137cp-2, 0x1.c2c61p-2, 0x1.c4539p-2, 0x1.c5e04p-2,
    0x1.c76bfp-2, 0x1.c8f6ep-2, 0x1.ca80ep-2, 0x1.cc0a2p-2, 0x1.cd929p-2, 0x1.cf1a2p-2,
    0x1.d0a0cp-2, 0x1.d226ap-2, 0x1.d3abbp-2, 0x1.d52fep-2, 0x1.d6b33p-2, 0x1.d835cp-2,
    0x1.d9b77p-2, 0x1.db384p-2, 0x1.dcb85p-2, 0x1.de378p-2, 0x1.dfb5cp-2, 0x1.e1335p-2,
    0x1.e2b01p-2, 0x1.e42bfp-2, 0x1.e5a7p-2, 0x1.e7213p-2, 0x1.e89abp-2, 0x1.ea134p-2,
    0x1.eb8bp-2, 0x1.ed021p-2, 0x1.ee783p-2, 0x1.efed8p-2, 0x1.f1621p-2, 0x1.f2d5dp-2,
    0x1.f448cp-2, 0x1.f5badp-2, 0x1.f72c3p-2, 0x1.f89cbp-2, 0x1.fa0c5p-2, 0x1.fb7b5p-2,
    0x1.fce96p-2, 0x1.fe56cp-2, 0x1.ffc33p-2, 0x1.009778p-1, 0x1.014cf8p-1, 0x1.0202p-1,
    0x1.02b6bp-1, 0x1.036afp-1, 0x1.041edp-1, 0x1.04d25p-1, 0x1.058568p-1, 0x1.06382p-1,
    0x1.06ea7p-1, 0x1.079c58p-1, 0x1.084de8p-1, 0x1.08ff1p-1, 0x1.09afdp-1, 0x1.0a602cp-1,
    0x1.0b1024p-1, 0x1.0bbfbcp-1, 0x1.0c6ef4p-1, 0x1.0d1dcp-1, 0x1.0dcc3cp-1, 0x1.0e7a4p-1,
    0x1.0f27f4p-1, 0x1.0fd53cp-1, 0x1.10821cp-1, 0x1.112ea4p-1, 0x1.11dadp-1, 0x1.128698p-1,
    0x1.1331fcp-1, 0x1.13dcfcp-1, 0x1.148798p-1, 0x1.1531ep-1, 0x1.15dbb4p-1, 0x1.16854p-1,
    0x1.172e5cp-1, 0x1.17d71cp-1, 0x1.187f84p-1, 0x1.19277cp-1, 0x1.19cf24p-1, 0x1.1a7668p-1,
    0x1.1b1d48p-1, 0x1.1bc3c8p-1, 0x1.1c69fp-1, 0x1.1d0fcp-1, 0x1.1db528p-1, 0x1.1e5a34p-1,
    0x1.1efedcp-1, 0x1.1fa328p-1, 0x1.20471cp-1, 0x1.20eabp-1, 0x1.218de4p-1, 0x1.2230c4p-1,
    0x1.22d34p-1, 0x1.23756p-1, 0x1.241724p-1, 0x1.24b884p-1, 0x1.25599p-1, 0x1.25fa4p-1,
    0x1.269a9p-1, 0x1.273a88p-1, 0x1.27da2p-1, 0x1.287958p-1, 0x1.29184p-1, 0x1.29b6ccp-1,
    0x1.2a54f4p-1, 0x1.2af2c8p-1, 0x1.2b904p-1, 0x1.2c2d54p-1, 0x1.2cca1cp-1, 0x1.2d668p-1,
    0x1.2e029p-1, 0x1.2e9e44p-1, 0x1.2f3998p-1, 0x1.2fd49cp-1, 0x1.306f4p-1, 0x1.31099p-1,
    0x1.31a38p-1, 0x1.323d2p-1, 0x1.32d66p-1, 0x1.336f4cp-1, 0x1.3407dcp-1, 0x1.34a018p-1,
    0x1.3537f8p-1, 0x1.35cf78p-1, 0x1.3666acp-1, 0x1.36fd84p-1, 0x1.379404p-1, 0x1.382a3p-1,
    0x1.38c004p-1, 0x1.39557cp-1, 0x1.39ea9cp-1, 0x1.3a7f6cp-1, 0x1.3b13e4p-1, 0x1.3ba804p-1,
    0x1.3c3bccp-1, 0x1.3ccf3cp-1, 0x1.3d625cp-1, 0x1.3df524p-1, 0x1.3e8794p-1, 0x1.3f19b4p-1,
    0x1.3fab78p-1, 0x1.403ce8p-1, 0x1.40ce04p-1, 0x1.415eccp-1, 0x1.41ef3cp-1, 0x1.427f58p-1,
    0x1.430f2p-1, 0x1.439e94p-1, 0x1.442db8p-1, 0x1.44bc84p-1, 0x1.454af8p-1, 0x1.45d924p-1,
    0x1.4666fp-1, 0x1.46f46ep-1, 0x1.478194p-1, 0x1.480e7p-1, 0x1.489af4p-1, 0x1.492722p-1,
    0x1.49b3p-1, 0x1.4a3e8cp-1, 0x1.4ac9c2p-1, 0x1.4b54a6p-1, 0x1.4bdf4p-1, 0x1.4c6982p-1,
    0x1.4cf372p-1, 0x1.4d7d12p-1, 0x1.4e065ep-1, 0x1.4e8f56p-1, 0x1.4f1804p-1, 0x1.4fa05ep-1,
    0x1.502864p-1, 0x1.50b01cp-1, 0x1.513784p-1, 0x1.51be98p-1, 0x1.52455ep-1, 0x1.52cbd4p-1,
    0x1.5351fcp-1, 0x1.53d7d4p-1, 0x1.545d58p-1, 0x1.54e28cp-1, 0x1.556776p-1, 0x1.55ec08p-1,
    0x1.567054p-1, 0x1.56f44ap-1, 0x1.5777f8p-1, 0x1.57fb4cp-1, 0x1.587e5ap-1, 0x1.590118p-1,
    0x1.59838cp-1, 0x1.5a05aap-1, 0x1.5a878p-1, 0x1.5b0904p-1, 0x1.5b8a3ap-1, 0x1.5c0b26p-1,
    0x1.5c8bcp-1, 0x1.5d0c0cp-1, 0x1.5d8c0cp-1, 0x1.5e0bc4p-1, 0x1.5e8b2ap-1, 0x1.5f0a44p-1,
    0x1.5f8914p-1, 0x1.600796p-1, 0x1.6085c6p-1, 0x1.6103bp-1, 0x1.61814cp-1, 0x1.61fe9cp-1,
    0x1.627ba4p-1, 0x1.62f858p-1, 0x1.6374c8p-1, 0x1.63f0e6p-1, 0x1.646cbep-1, 0x1.64e84ap-1,
    0x1.656386p-1, 0x1.65de7cp-1, 0x1.665928p-1, 0x1.66d38cp-1, 0x1.674d9cp-1, 0x1.67c768p-1,
    0x1.6840e6p-1, 0x1.68ba1cp-1, 0x1.69330cp-1, 0x1.69abacp-1, 0x1.6a2406p-1, 0x1.6a9c18p-1,
    0x1.6b13dcp-1, 0x1.6b8b5cp-1, 0x1.6c029p-1, 0x1.6c7978p-1, 0x1.6cf01cp-1, 0x1.6d6676p-1,
    0x1.6ddc86p-1, 0x1.6e525p-1, 0x1.6ec7ccp-1, 0x1.6f3d08p-1, 0x1.6fb1f2p-1, 0x1.70269ap-1,
    0x1.709afcp-1, 0x1.710f14p-1, 0x1.7182e4p-1, 0x1.71f67p-1, 0x1.7269bp-1, 0x1.72dcaap-1,
    0x1.734f5cp-1, 0x1.73c1ccp-1, 0x1.7433f4p-1, 0x1.74a5d4p-1, 0x1.75176ap-1, 0x1.7588bcp-1,
    0x1.75f9c8p-1, 0x1.766a92p-1, 0x1.76db14p-1, 0x1.774b4ep-1, 0x1.77bb4p-1, 0x1.782afp-1,
    0x1.789a58p-1, 0x1.79097ep-1, 0x1.79786p-1, 0x1.79e6fap-1, 0x1.7a554ep-1, 0x1.7ac36p-1,
    0x1.7b3128p-1, 0x1.7b9eb4p-1, 0x1.7c0bf8p-1, 0x1.7c78f4p-1, 0x1.7ce5bp-1, 0x1.7d5228p-1,
    0x1.7dbe5ap-1, 0x1.7e2a46p-1, 0x1.7e95f8p-1, 0x1.7f015cp-1, 0x1.7f6c82p-1, 0x1.7fd764p-1,
    0x1.8042p-1, 0x1.80ac5cp-1, 0x1.811674p-1, 0x1.81804cp-1, 0x1.81e9ep-1, 0x1.82533p-1,
    0x1.82bc3cp-1, 0x1.832508p-1, 0x1.838d94p-1, 0x1.83f5dcp-1, 0x1.845de2p-1, 0x1.84c5a4p-1,
    0x1.852d2ap-1, 0x1.85946cp-1, 0x1.85fb6cp-1, 0x1.866228p-1, 0x1.86c8a6p-1, 0x1.872ee4p-1,
    0x1.8794ep-1, 0x1.87fa9cp-1, 0x1.886016p-1, 0x1.88c54ep-1, 0x1.892a4ap-1, 0x1.898f02p-1,
    0x1.89f37cp-1, 0x1.8a57b6p-1, 0x1.8abbaep-1, 0x1.8b1f68p-1, 0x1.8b82e2p-1, 0x1.8be61ep-1,
    0x1.8c4918p-1, 0x1.8cabd4p-1, 0x1.8d0e52p-1, 0x1.8d709p-1, 0x1.8dd28ep-1, 0x1.8e344cp-1,
    0x1.8e95cep-1, 0x1.8ef714p-1, 0x1.8f5818p-1, 0x1.8fb8dcp-1, 0x1.901964p-1, 0x1.9079bp-1,
    0x1.90d9bcp-1, 0x1.91398ap-1, 0x1.91991ap-1, 0x1.91f86ep-1, 0x1.925782p-1, 0x1.92b65ep-1,
    0x1.9314f8p-1, 0x1.937358p-1, 0x1.93d176p-1, 0x1.942f5ap-1, 0x1.948d02p-1, 0x1.94ea6ep-1,
    0x1.95479ap-1, 0x1.95a49p-1, 0x1.960144p-1, 0x1.965dbcp-1, 0x1.96b9fcp-1, 0x1.9715fcp-1,
    0x1.9771c4p-1, 0x1.97cd4ep-1, 0x1.98289cp-1, 0x1.9883bp-1, 0x1.98de88p-1, 0x1.993926p-1,
    0x1.999388p-1, 0x1.99edaep-1, 0x1.9a479cp-1, 0x1.9aa14cp-1, 0x1.9afac4p-1, 0x1.9b54p-1,
    0x1.9badp-1, 0x1.9c05c8p-1, 0x1.9c5e58p-1, 0x1.9cb6acp-1, 0x1.9d0ec4p-1, 0x1.9d66a2p-1,
    0x1.9dbe4cp-1, 0x1.9e15b6p-1, 0x1.9e6ceap-1, 0x1.9ec3e4p-1, 0x1.9f1aa4p-1, 0x1.9f712cp-1,
    0x1.9fc77ap-1, 0x1.a01d9p-1, 0x1.a0736ep-1, 0x1.a0c912p-1, 0x1.a11e7ep-1, 0x1.a173b2p-1,
    0x1.a1c8aep-1, 0x1.a21d7p-1, 0x1.a271fcp-1, 0x1.a2c64ep-1, 0x1.a31a68p-1, 0x1.a36e4cp-1,
    0x1.a3c1f8p-1, 0x1.a4156ep-1, 0x1.a468aap-1, 0x1.a4bbbp-1, 0x1.a50e8p-1, 0x1.a56116p-1,
    0x1.a5b376p-1, 0x1.a605ap-1, 0x1.a65794p-1, 0x1.a6a95p-1, 0x1.a6fad4p-1, 0x1.a74c26p-1,
    0x1.a79d4p-1, 0x1.a7ee22p-1, 0x1.a83ecep-1, 0x1.a88f48p-1, 0x1.a8df86p-1, 0x1.a92f94p-1,
    0x1.a97f68p-1, 0x1.a9cf08p-1, 0x1.aa1e74p-1, 0x1.aa6daap-1, 0x1.aabcacp-1, 0x1.ab0b78p-1,
    0x1.ab5a1p-1, 0x1.aba87p-1, 0x1.abf69ep-1, 0x1.ac4496p-1, 0x1.ac925ap-1, 0x1.acdfecp-1,
    0x1.ad2d48p-1, 0x1.ad7a6ep-1, 0x1.adc76p-1, 0x1.ae142p-1, 0x1.ae60acp-1, 0x1.aead04p-1,
    0x1.aef928p-1, 0x1.af451cp-1, 0x1.af90d8p-1, 0x1.afdc64p-1, 0x1.b027b8p-1, 0x1.b072dcp-1,
    0x1.b0bdccp-1, 0x1.b1088cp-1, 0x1.b15318p-1, 0x1.b19d7p-1, 0x1.b1e798p-1, 0x1.b2318cp-1,
    0x1.b27b4cp-1, 0x1.b2c4dcp-1, 0x1.b30e38p-1, 0x1.b35764p-1, 0x1.b3a06p-1, 0x1.b3e928p-1,
    0x1.b431bcp-1, 0x1.b47a1ep-1, 0x1.b4c254p-1, 0x1.b50a54p-1, 0x1.b55226p-1, 0x1.b599c4p-1,
    0x1.b5e132p-1, 0x1.b6287p-1, 0x1.b66f7ap-1, 0x1.b6b65ap-1, 0x1.b6fd02p-1, 0x1.b7438p-1,
    0x1.b789c8p-1, 0x1.b7cfe4p-1, 0x1.b815dp-1, 0x1.b85b86p-1, 0x1.b8a11p-1, 0x1.b8e66cp-1,
    0x1.b92b98p-1, 0x1.b9709p-1, 0x1.b9b55cp-1, 0x1.b9f9f8p-1, 0x1.ba3e64p-1, 0x1.ba82ap-1,
    0x1.bac6bp-1, 0x1.bb0a8cp-1, 0x1.bb4e4p-1, 0x1.bb91cp-1, 0x1.bbd514p-1, 0x1.bc1836p-1,
    0x1.bc5b2ap-1, 0x1.bc9df4p-1, 0x1.bce08cp-1, 0x1.bd22f4p-1, 0x1.bd653p-1, 0x1.bda74p-1,
    0x1.bde92p-1, 0x1.be2ad6p-1, 0x1.be6c5ap-1, 0x1.beadb4p-1, 0x1.beeedcp-1, 0x1.bf2fd8p-1,
    0x1.bf70a8p-1, 0x1.bfb14cp-1, 0x1.bff1cp-1, 0x1.c03208p-1, 0x1.c07224p-1, 0x1.c0b216p-1,
    0x1.c0f1d8p-1, 0x1.c1316ep-1, 0x1.c170d8p-1, 0x1.c1b012p-1, 0x1.c1ef24p-1, 0x1.c22e08p-1,
    0x1.c26cc2p-1, 0x1.c2ab5p-1, 0x1.c2e9aep-1, 0x1.c327e4p-1, 0x1.c365eep-1, 0x1.c3a3ccp-1,
    0x1.c3e18p-1, 0x1.c41f04p-1, 0x1.c45c64p-1, 0x1.c49992p-1, 0x1.c4d69ap-1, 0x1.c51374p-1,
    0x1.c55024p-1, 0x1.c58cacp-1, 0x1.c5c906p-1, 0x1.c60538p-1, 0x1.c6413cp-1, 0x1.c67d18p-1,
    0x1.c6b8cap-1, 0x1.c6f454p-1, 0x1.c72faep-1, 0x1.c76ae2p-1, 0x1.c7a5ecp-1, 0x1.c7e0cap-1,
    0x1.c81b84p-1, 0x1.c8561p-1, 0x1.c89076p-1, 0x1.c8cabp-1, 0x1.c904cp-1, 0x1.c93ea8p-1,
    0x1.c97866p-1, 0x1.c9b1fep-1, 0x1.c9eb6ap-1, 0x1.ca24bp-1, 0x1.ca5dcap-1, 0x1.ca96bep-1,
    0x1.cacf88p-1, 0x1.cb082cp-1, 0x1.cb40a8p-1, 0x1.cb78fap-1, 0x1.cbb122p-1, 0x1.cbe924p-1,
    0x1.cc21p-1, 0x1.cc58b4p-1, 0x1.cc904p-1, 0x1.ccc7a4p-1, 0x1.ccfedep-1, 0x1.cd35f4p-1,
    0x1.cd6ce2p-1, 0x1.cda3a8p-1, 0x1.cdda48p-1, 0x1.ce10c2p-1, 0x1.ce4714p-1, 0x1.ce7d3ep-1,
    0x1.ceb344p-1, 0x1.cee922p-1, 0x1.cf1ed8p-1, 0x1.cf546ap-1, 0x1.cf89d4p-1, 0x1.cfbf1cp-1,
    0x1.cff43ap-1, 0x1.d02934p-1, 0x1.d05e06p-1, 0x1.d092b4p-1, 0x1.d0c73ap-1, 0x1.d0fb9cp-1,
    0x1.d12fd8p-1, 0x1.d163fp-1, 0x1.d197e2p-1, 0x1.d1cbbp-1, 0x1.d1ff58p-1, 0x1.d232d8p-1,
    0x1.d26636p-1, 0x1.d2996ep-1, 0x1.d2cc84p-1, 0x1.d2ff74p-1, 0x1.d3323cp-1, 0x1.d364e6p-1,
    0x1.d39768p-1, 0x1.d3c9c8p-1, 0x1.d3fcp-1, 0x1.d42e16p-1, 0x1.d46008p-1, 0x1.d491d6p-1,
    0x1.d4c38p-1, 0x1.d4f508p-1, 0x1.d5266cp-1, 0x1.d557acp-1, 0x1.d588c8p-1, 0x1.d5b9cp-1,
    0x1.d5ea98p-1, 0x1.d61b4cp-1, 0x1.d64bdcp-1, 0x1.d67c48p-1, 0x1.d6ac92p-1, 0x1.d6dcbap-1,
    0x1.d70ccp-1, 0x1.d73ca4p-1, 0x1.d76c64p-1, 0x1.d79bfep-1, 0x1.d7cb7cp-1, 0x1.d7fad8p-1,
    0x1.d82a0ep-1, 0x1.d85924p-1, 0x1.d88818p-1, 0x1.d8b6e8p-1, 0x1.d8e59ap-1, 0x1.d9142ap-1,
    0x1.d94296p-1, 0x1.d970e4p-1, 0x1.d99f0ep-1, 0x1.d9cd16p-1, 0x1.d9fafep-1, 0x1.da28c8p-1,
    0x1.da566cp-1, 0x1.da83f4p-1, 0x1.dab158p-1, 0x1.dade9ep-1, 0x1.db0bcp-1, 0x1.db38c6p-1,
    0x1.db65a8p-1, 0x1.db926cp-1, 0x1.dbbf0ep-1, 0x1.dbeb9p-1, 0x1.dc17f6p-1, 0x1.dc4438p-1,
    0x1.dc705ap-1, 0x1.dc9c5ep-1, 0x1.dcc844p-1, 0x1.dcf408p-1, 0x1.dd1facp-1, 0x1.dd4b32p-1,
    0x1.dd769ap-1, 0x1.dda1ep-1, 0x1.ddcd08p-1, 0x1.ddf812p-1, 0x1.de22fcp-1, 0x1.de4dcap-1,
    0x1.de7878p-1, 0x1.dea306p-1, 0x1.decd78p-1, 0x1.def7cap-1, 0x1.df21fcp-1, 0x1.df4c1p-1,
    0x1.df760ap-1, 0x1.df9fe4p-1, 0x1.dfc99ep-1, 0x1.dff33ep-1, 0x1.e01cbcp-1, 0x1.e0462p-1,
    0x1.e06f64p-1, 0x1.e0988cp-1, 0x1.e0c196p-1, 0x1.e0ea82p-1, 0x1.e11352p-1, 0x1.e13c06p-1,
    0x1.e1649cp-1, 0x1.e18d14p-1, 0x1.e1b57p-1, 0x1.e1ddaep-1, 0x1.e205d4p-1, 0x1.e22dd8p-1,
    0x1.e255c2p-1, 0x1.e27d9p-1, 0x1.e2a54p-1, 0x1.e2ccd6p-1, 0x1.e2f45p-1, 0x1.e31baep-1,
    0x1.e342eep-1, 0x1.e36a14p-1, 0x1.e3911cp-1, 0x1.e3b80cp-1, 0x1.e3deep-1, 0x1.e40594p-1,
    0x1.e42c3p-1, 0x1.e452b2p-1, 0x1.e47918p-1, 0x1.e49f62p-1, 0x1.e4c592p-1, 0x1.e4eba8p-1,
    0x1.e511ap-1, 0x1.e53782p-1, 0x1.e55d46p-1, 0x1.e582eep-1, 0x1.e5a88p-1, 0x1.e5cdf4p-1,
    0x1.e5f35p-1, 0x1.e6189p-1, 0x1.e63db8p-1, 0x1.e662c6p-1, 0x1.e687bap-1, 0x1.e6ac94p-1,
    0x1.e6d154p-1, 0x1.e6f5fap-1, 0x1.e71a88p-1, 0x1.e73efcp-1, 0x1.e76354p-1, 0x1.e78796p-1,
    0x1.e7abbep-1, 0x1.e7cfcep-1, 0x1.e7f3c4p-1, 0x1.e817ap-1, 0x1.e83b66p-1, 0x1.e85f1p-1,
    0x1.e882a6p-1, 0x1.e8a62p-1, 0x1.e8c982p-1, 0x1.e8ecccp-1, 0x1.e90ffep-1, 0x1.e93318p-1,
    0x1.e9561ap-1, 0x1.e97904p-1, 0x1.e99bd6p-1, 0x1.e9be9p-1, 0x1.e9e134p-1, 0x1.ea03bep-1,
    0x1.ea2632p-1, 0x1.ea489p-1, 0x1.ea6ad2p-1, 0x1.ea8dp-1, 0x1.eaaf18p-1, 0x1.ead11ap-1,
    0x1.eaf302p-1, 0x1.eb14d4p-1, 0x1.eb368ep-1, 0x1.eb5834p-1, 0x1.eb79c2p-1, 0x1.eb9b3ap-1,
    0x1.ebbc9ap-1, 0x1.ebdde6p-1, 0x1.ebff1cp-1, 0x1.ec203ap-1, 0x1.ec4142p-1, 0x1.ec6236p-1,
    0x1.ec8312p-1, 0x1.eca3dcp-1, 0x1.ecc48cp-1, 0x1.ece528p-1, 0x1.ed05bp-1, 0x1.ed262p-1,
    0x1.ed467cp-1, 0x1.ed66c6p-1, 0x1.ed86f6p-1, 0x1.eda712p-1, 0x1.edc71cp-1, 0x1.ede70ep-1,
    0x1.ee06ecp-1, 0x1.ee26b8p-1, 0x1.ee466ep-1, 0x1.ee660ep-1, 0x1.ee859ap-1, 0x1.eea514p-1,
    0x1.eec478p-1, 0x1.eee3c8p-1, 0x1.ef0304p-1, 0x1.ef222ep-1, 0x1.ef4142p-1, 0x1.ef6044p-1,
    0x1.ef7f3p-1, 0x1.ef9e0ap-1, 0x1.efbcd2p-1, 0x1.efdb84p-1, 0x1.effa24p-1, 0x1.f018bp-1,
    0x1.f0372cp-1, 0x1.f05592p-1, 0x1.f073e6p-1, 0x1.f09228p-1, 0x1.f0b056p-1, 0x1.f0ce72p-1,
    0x1.f0ec7cp-1, 0x1.f10a72p-1, 0x1.f12858p-1, 0x1.f1462ap-1, 0x1.f163eap-1, 0x1.f1819ap-1,
    0x1.f19f34p-1, 0x1.f1bcc2p-1, 0x1.f1da38p-1, 0x1.f1f7ap-1, 0x1.f214f6p-1, 0x1.f2323ap-1,
    0x1.f24f6ep-1, 0x1.f26c9p-1, 0x1.f289ap-1, 0x1.f2a6ap-1, 0x1.f2c38ep-1, 0x1.f2e06cp-1,
    0x1.f2fd38p-1, 0x1.f319f4p-1, 0x1.f336ap-1, 0x1.f3533cp-1, 0x1.f36fc6p-1, 0x1.f38c4p-1,
    0x1.f3a8aap-1, 0x1.f3c504p-1, 0x1.f3e15p-1, 0x1.f3fd88p-1, 0x1.f419b4p-1, 0x1.f435ccp-1,
    0x1.f451d8p-1, 0x1.f46dd2p-1, 0x1.f489cp-1, 0x1.f4a59cp-1, 0x1.f4c168p-1, 0x1.f4dd24p-1,
    0x1.f4f8d6p-1, 0x1.f51474p-1, 0x1.f53006p-1, 0x1.f54b88p-1, 0x1.f566fap-1, 0x1.f5825ep-1,
    0x1.f59db6p-1, 0x1.f5b8fep-1, 0x1.f5d43ap-1, 0x1.f5ef64p-1, 0x1.f60a82p-1, 0x1.f62592p-1,
    0x1.f64092p-1, 0x1.f65b86p-1, 0x1.f6766cp-1, 0x1.f69142p-1, 0x1.f6ac0ep-1, 0x1.f6c6ccp-1,
    0x1.f6e17ap-1, 0x1.f6fc1ep-1, 0x1.f716b2p-1, 0x1.f7313ap-1, 0x1.f74bb8p-1, 0x1.f76626p-1,
    0x1.f78088p-1, 0x1.f79adep-1, 0x1.f7b524p-1, 0x1.f7cf62p-1, 0x1.f7e992p-1, 0x1.f803b6p-1,
    0x1.f81dcep-1, 0x1.f837dap-1, 0x1.f851dap-1, 0x1.f86bcep-1, 0x1.f885b6p-1, 0x1.f89f92p-1,
    0x1.f8b964p-1, 0x1.f8d328p-1, 0x1.f8ece4p-1, 0x1.f90692p-1, 0x1.f92036p-1, 0x1.f939cep-1,
    0x1.f9535cp-1, 0x1.f96cep-1, 0x1.f9865ap-1, 0x1.f99fc6p-1, 0x1.f9b92ap-1, 0x1.f9d282p-1,
    0x1.f9ebdp-1, 0x1.fa0516p-1, 0x1.fa1e5p-1, 0x1.fa378p-1, 0x1.fa50a8p-1, 0x1.fa69c4p-1,
    0x1.fa82d8p-1, 0x1.fa9bep-1, 0x1.fab4e2p-1, 0x1.facdd8p-1, 0x1.fae6c6p-1, 0x1.faffaap-1,
    0x1.fb1884p-1, 0x1.fb3158p-1, 0x1.fb4a22p-1, 0x1.fb62e2p-1, 0x1.fb7b9cp-1, 0x1.fb944cp-1,
    0x1.fbacf4p-1, 0x1.fbc596p-1, 0x1.fbde2ap-1, 0x1.fbf6bcp-1, 0x1.fc0f42p-1, 0x1.fc27c4p-1,
    0x1.fc403cp-1, 0x1.fc58aap-1, 0x1.fc7114p-1, 0x1.fc8974p-1, 0x1.fca1dp-1, 0x1.fcba24p-1,
    0x1.fcd27p-1, 0x1.fceab6p-1, 0x1.fd02f4p-1, 0x1.fd1b2ep-1, 0x1.fd336p-1, 0x1.fd4b8cp-1,
    0x1.fd63bp-1, 0x1.fd7bdp-1, 0x1.fd93eap-1, 0x1.fdabfep-1, 0x1.fdc40cp-1, 0x1.fddc14p-1,
    0x1.fdf416p-1, 0x1.fe0c12p-1, 0x1.fe240ap-1, 0x1.fe3bfep-1, 0x1.fe53ecp-1, 0x1.fe6bd6p-1,
    0x1.fe83bcp-1, 0x1.fe9b98p-1, 0x1.feb376p-1, 0x1.fecb4ep-1, 0x1.fee32p-1, 0x1.fefafp-1,
    0x1.ff12bcp-1, 0x1.ff2a82p-1, 0x1.ff4246p-1, 0x1.ff5a08p-1, 0x1.ff71c6p-1, 0x1.ff8982p-1,
    0x1.ffa13ap-1, 0x1.ffb8eep-1, 0x1.ffd0ap-1, 0x1.ffe852p-1, 0x1p+0,
};

// The sine and cosine of the declination and the equation of time, minutes, of days 1..366 as
// SunDeclinationOnDay(day - 1) and SunPosition::EquationOfTime(day) give them: a plane's first year
// took a tenth of its cost to work them out. PlaneSun's tests hold them to the formulas.
struct DayOfSun {
  // The two parts of the declination have no unit, while the equation of time is in minutes and is
  // divided by 60 only when it joins the solar offset.
  double sinDecl, cosDecl, equationOfTime;
};
// The row index is the day number less one, so day 1 is row 0 and day 366 of a leap year is row
// 365. SunOfDayAt checks the range before it indexes, because the array itself has no guard.
constexpr DayOfSun kDaysOfSun[366] = {
    {-0x1.9112b010ef28p-2, 0x1.d717f1779dc7p-1, -0x1.a8745dddddddep+1}, {-0x1.8fc4cf7754ed3p-2, 0x1.d75edeaa4c545p-1, -0x1.e4693dddddddep+1},
    {-0x1.8e5699f900fd4p-2, 0x1.d7ac59f0a594cp-1, -0x1.0fd50dddddddep+2}, {-0x1.8cc82ae702e86p-2, 0x1.d80047824cf25p-1, -0x1.2d12fdddddddep+2},
    {-0x1.8b19a04aba4a1p-2, 0x1.d85a8944b5dd4p-1, -0x1.49e6f77777777p+2}, {-0x1.894b1ae8a5ffcp-2, 0x1.d8bafed8a7aacp-1, -0x1.6648d9999999ap+2},
    {-0x1.875cbe432dab1p-2, 0x1.d92185a8c3e62p-1, -0x1.8231822222222p+2}, {-0x1.854eb09d5a1ebp-2, 0x1.d98df8f905fe1p-1, -0x1.9d99711111111p+2},
    {-0x1.83211afd70da7p-2, 0x1.da0031f7329b2p-1, -0x1.b879555555555p+2}, {-0x1.80d4292f66637p-2, 0x1.da7807cc2c5c8p-1, -0x1.d2cab11111111p+2},
    {-0x1.7e6809c71b072p-2, 0x1.daf54fae2328p-1, -0x1.ec868p+2}, {-0x1.7bdcee2255641p-2, 0x1.db77dcf392bb4p-1, -0x1.02d35aaaaaaabp+3},
    {-0x1.79330a6a6e0e4p-2, 0x1.dbff812704aep-1, -0x1.0f12677777777p+3}, {-0x1.766a95959fa36p-2, 0x1.dc8c0c1b89a54p-1, -0x1.1afdap+3},
    {-0x1.7383c967eec79p-2, 0x1.dd1d4c01dd0eap-1, -0x1.2692088888889p+3}, {-0x1.707ee2739dbe5p-2, 0x1.ddb30d7e265d4p-1, -0x1.31cd2p+3},
    {-0x1.6d5c20191fa1dp-2, 0x1.de4d1bbe4a6e3p-1, -0x1.3cac444444444p+3}, {-0x1.6a1bc4867fa5ep-2, 0x1.deeb4090bf709p-1, -0x1.472dp+3},
    {-0x1.66be14b63154dp-2, 0x1.df8d447bd5719p-1, -0x1.514d377777777p+3}, {-0x1.6343586d3f47bp-2, 0x1.e032eed565789p-1, -0x1.5b0aacccccccdp+3},
    {-0x1.5fabda38ce8a2p-2, 0x1.e0dc05dad8f95p-1, -0x1.64638cccccccdp+3}, {-0x1.5bf7e76aed94bp-2, 0x1.e1884ec97b48bp-1, -0x1.6d55ecccccccdp+3},
    {-0x1.5827d016a69bap-2, 0x1.e2378df706afbp-1, -0x1.75e0422222222p+3}, {-0x1.543be70b4dcfap-2, 0x1.e2e986ea5eb77p-1, -0x1.7e01p+3},
    {-0x1.503481cf051f5p-2, 0x1.e39dfc7469519p-1, -0x1.85b6bbbbbbbbcp+3}, {-0x1.4c11f8987002bp-2, 0x1.e454b0c8f8977p-1, -0x1.8d00622222222p+3},
    {-0x1.47d4a64792e4ap-2, 0x1.e50d6597b6fadp-1, -0x1.93dcccccccccdp+3}, {-0x1.437ce85ddacf9p-2, 0x1.e5c7dc2507f2fp-1, -0x1.9a4b311111111p+3},
    {-0x1.3f0b1ef54b192p-2, 0x1.e683d562cf693p-1, -0x1.a04abdddddddep+3}, {-0x1.3a7facb6cfea2p-2, 0x1.e7411209126f1p-1, -0x1.a5daeeeeeeeefp+3},
    {-0x1.35daf6cfb59dcp-2, 0x1.e7ff52ae64191p-1, -0x1.aafb4aaaaaaabp+3}, {-0x1.311d64e6461b3p-2, 0x1.e8be57e011b38p-1, -0x1.afab7bbbbbbbcp+3},
    {-0x1.2c47610d8e66dp-2, 0x1.e97de23a01f13p-1, -0x1.b3eb733333333p+3}, {-0x1.275957b84fcd2p-2, 0x1.ea3db27e3b216p-1, -0x1.b7bb1bbbbbbbcp+3},
    {-0x1.2253b7ab21233p-2, 0x1.eafd89ac04f6bp-1, -0x1.bb1aacccccccdp+3}, {-0x1.1d36f1edc5a5cp-2, 0x1.ebbd29169aec3p-1, -0x1.be0a5bbbbbbbcp+3},
    {-0x1.180379bbc0135p-2, 0x1.ec7c527b64e26p-1, -0x1.c08aa22222222p+3}, {-0x1.12b9c4742993p-2, 0x1.ed3ac817ac213p-1, -0x1.c29c044444444p+3},
    {-0x1.0d5a4988d4f7ep-2, 0x1.edf84cbdc3883p-1, -0x1.c43f2cccccccdp+3}, {-0x1.07e5826cc7cf2p-2, 0x1.eeb4a3e99a563p-1, -0x1.c574f33333333p+3},
    {-0x1.025bea8213808p-2, 0x1.ef6f91d4b19adp-1, -0x1.c63e3bbbbbbbcp+3}, {-0x1.f97bfe0e331b9p-3, 0x1.f028db896d0d3p-1, -0x1.c69c177777777p+3},
    {-0x1.ee187e068d66ap-3, 0x1.f0e046f5b8b62p-1, -0x1.c68faeeeeeeefp+3}, {-0x1.e28e5666a2971p-3, 0x1.f1959afcfd8b6p-1, -0x1.c61a488888889p+3},
    {-0x1.d6de8bea0fc89p-3, 0x1.f2489f895fd0cp-1, -0x1.c53d488888889p+3}, {-0x1.cb0a26657adeap-3, 0x1.f2f91d9c42c8ap-1, -0x1.c3fa2aaaaaaabp+3},
    {-0x1.bf12309cc1b5ap-3, 0x1.f3a6df5e0df3fp-1, -0x1.c252822222222p+3}, {-0x1.b2f7b8189c516p-3, 0x1.f451b02d30d7bp-1, -0x1.c048044444444p+3},
    {-0x1.a6bbccfbceb6dp-3, 0x1.f4f95cac62f26p-1, -0x1.bddc711111111p+3}, {-0x1.9a5f81d80751p-3, 0x1.f59db2d01e3dp-1, -0x1.bb11aeeeeeeefp+3},
    {-0x1.8de3eb8286e81p-3, 0x1.f63e81eb53434p-1, -0x1.b7e9a44444444p+3}, {-0x1.814a20e8af13dp-3, 0x1.f6db9abb56884p-1, -0x1.b466622222222p+3},
    {-0x1.74933ae493dc2p-3, 0x1.f774cf7307948p-1, -0x1.b089f9999999ap+3}, {-0x1.67c05411accccp-3, 0x1.f809f3c532a83p-1, -0x1.ac56977777777p+3},
    {-0x1.5ad288a1c133ap-3, 0x1.f89adcee2ea9ep-1, -0x1.a7ce866666666p+3}, {-0x1.4dcaf6322a891p-3, 0x1.f92761bcb97a8p-1, -0x1.a2f4p+3},
    {-0x1.40aabba18724cp-3, 0x1.f9af5a9a1564cp-1, -0x1.9dc9711111111p+3}, {-0x1.3372f8e5f65e7p-3, 0x1.fa32a1916ae05p-1, -0x1.9851333333333p+3},
    {-0x1.2624cee3f61dcp-3, 0x1.fab11256725e1p-1, -0x1.928dceeeeeeefp+3}, {-0x1.18c15f45f8979p-3, 0x1.fb2a8a4b6a419p-1, -0x1.8c81b11111111p+3},
    {-0x1.0b49cc54c79d4p-3, 0x1.fb9ee8865d96dp-1, -0x1.862f755555555p+3}, {-0x1.fb7e71a192d7dp-4, 0x1.fc0e0dd5c06fap-1, -0x1.7f99bbbbbbbbcp+3},
    {-0x1.e0458f9872c09p-4, 0x1.fc77dcc46728cp-1, -0x1.78c3111111111p+3}, {-0x1.c4eb390cca98dp-4, 0x1.fcdc399cde216p-1, -0x1.71ae333333333p+3},
    {-0x1.a971b48ffd13p-4, 0x1.fd3b0a6c27adp-1, -0x1.6a5db9999999ap+3}, {-0x1.8ddb488118242p-4, 0x1.fd943703e63dep-1, -0x1.62d4777777777p+3},
    {-0x1.722a3aca126f9p-4, 0x1.fde7a8fbf8ee9p-1, -0x1.5b150eeeeeeefp+3}, {-0x1.5660d09f755f7p-4, 0x1.fe354bb390b25p-1, -0x1.53224aaaaaaabp+3},
    {-0x1.3a814e4283b7ap-4, 0x1.fe7d0c51c486p-1, -0x1.4aff044444444p+3}, {-0x1.1e8df6c5e8dcdp-4, 0x1.febed9c5ab083p-1, -0x1.42ade66666666p+3},
    {-0x1.02890bd4f943cp-4, 0x1.fefaa4c5ffdd7p-1, -0x1.3a31d9999999ap+3}, {-0x1.cce99afb12072p-5, 0x1.ff305fd05b3d1p-1, -0x1.318d911111111p+3},
    {-0x1.94a6f3f8b3b62p-5, 0x1.ff5fff2801eeep-1, -0x1.28c3f77777777p+3}, {-0x1.5c4e9b183d45dp-5, 0x1.ff8978d453e5cp-1, -0x1.1fd7cp+3},
    {-0x1.23e5046e1d4e3p-5, 0x1.ffacc49edf7edp-1, -0x1.16cbddddddddep+3}, {-0x1.d6dd3eac01219p-6, 0x1.ffc9dc111f3dfp-1, -0x1.0da2feeeeeeefp+3},
    {-0x1.65dfac3ffc418p-6, 0x1.ffe0ba71e7acp-1, -0x1.0460055555555p+3}, {-0x1.e9b4370a743f1p-7, 0x1.fff15cc28abe7p-1, -0x1.f60ba22222222p+2},
    {-0x1.07aa96464287p-7, 0x1.fffbc1bbb5edp-1, -0x1.e32e1bbbbbbbcp+2}, {-0x1.2d9edf205b52fp-10, 0x1.ffffe9ca0fdp-1, -0x1.d02d511111111p+2},
    {0x1.783d5615fb20bp-8, 0x1.fffdd70a99d48p-1, -0x1.bd0e933333333p+2}, {0x1.9dbbcb05a80ccp-7, 0x1.fff58d46da3ep-1, -0x1.a9d7aeeeeeeefp+2},
    {0x1.3f89357db44c2p-6, 0x1.ffe711f0d258ap-1, -0x1.968de66666666p+2}, {0x1.b008c68ef8021p-6, 0x1.ffd26c1ec460ap-1, -0x1.8336d9999999ap+2},
    {0x1.102a13e92986dp-5, 0x1.ffb7a486cc485p-1, -0x1.6fd8222222222p+2}, {0x1.48317b60c0093p-5, 0x1.ff96c57a4e243p-1, -0x1.5c76e66666666p+2},
    {0x1.80166fc4aca94p-5, 0x1.ff6fdae13ca57p-1, -0x1.4918d11111111p+2}, {0x1.b7d4ceacb135bp-5, 0x1.ff42f23539a71p-1, -0x1.35c2f11111111p+2},
    {0x1.ef687d5723f77p-5, 0x1.ff101a7c9270fp-1, -0x1.227addddddddep+2}, {0x1.1366b465f6c3p-4, 0x1.fed7644518f2fp-1, -0x1.0f45933333333p+2},
    {0x1.2effc2fec3e2fp-4, 0x1.fe98e19edad98p-1, -0x1.f850d55555555p+1}, {0x1.4a7d68f42073bp-4, 0x1.fe54a616b6ff8p-1, -0x1.d2515bbbbbbbcp+1},
    {0x1.65dda8d8021a7p-4, 0x1.fe0ac6b0d165ap-1, -0x1.ac966aaaaaaabp+1}, {0x1.811e895e74b33p-4, 0x1.fdbb59e2e57ebp-1, -0x1.872aa66666666p+1},
    {0x1.9c3e156b64ad9p-4, 0x1.fd66778e764c9p-1, -0x1.62178p+1}, {0x1.b73a5c200a88dp-4, 0x1.fd0c38fadb789p-1, -0x1.3d675bbbbbbbcp+1},
    {0x1.d21170e814971p-4, 0x1.fcacb8cf2a462p-1, -0x1.1923733333333p+1}, {0x1.ecc16b86aac9ep-4, 0x1.fc48130bf8f99p-1, -0x1.eaab466666666p+0},
    {0x1.03a43411b358ap-3, 0x1.fbde6504fb0aep-1, -0x1.a40f4p+0}, {0x1.10d243abac144p-3, 0x1.fb6fcd5a74432p-1, -0x1.5e8479999999ap+0},
    {0x1.1de9f71d169e2p-3, 0x1.fafc6bf280ae3p-1, -0x1.1a1e422222222p+0}, {0x1.2aea6337c8f96p-3, 0x1.fa8461f22f1d8p-1, -0x1.addb466666666p-1},
    {0x1.37d29f1a6d3d7p-3, 0x1.fa07d1b66bd39p-1, -0x1.2a0a8p-1}, {0x1.44a1c43784131p-3, 0x1.f986deccb8ce6p-1, -0x1.51d5f9999999ap-2},
    {0x1.5156ee5c9bac3p-3, 0x1.f901adebb113cp-1, -0x1.55044aaaaaaabp-4}, {0x1.5df13bb9c128p-3, 0x1.f87864eb544ep-1, 0x1.42d5c88888889p-3},
    {0x1.6a6fcce9312f2p-3, 0x1.f7eb2abd18039p-1, 0x1.91eb4p-2}, {0x1.76d1c4f74b6a5p-3, 0x1.f75a2763bbb2p-1, 0x1.3dff8eeeeeeefp-1},
    {0x1.8316496acb4e3p-3, 0x1.f6c583eadd1c9p-1, 0x1.afb6222222222p-1}, {0x1.8f3c824d47924p-3, 0x1.f62d6a5e4a2e4p-1, 0x1.0efcebbbbbbbcp+0},
    {0x1.9b439a33f8874p-3, 0x1.f59205c10de6dp-1, 0x1.4457a22222222p+0}, {0x1.a72abe48c469ep-3, 0x1.f4f3820435e83p-1, 0x1.77dc688888889p+0},
    {0x1.b2f11e538fbd3p-3, 0x1.f4520bfd4e5fap-1, 0x1.a97e777777777p+0}, {0x1.be95ecc3ceb1p-3, 0x1.f3add15c92348p-1, 0x1.d930666666666p+0},
    {0x1.ca185eba53a1cp-3, 0x1.f30700a2cd999p-1, 0x1.0372b33333333p+1}, {0x1.d577ac1355d7p-3, 0x1.f25dc916f158bp-1, 0x1.1949155555555p+1},
    {0x1.e0b30f70aac47p-3, 0x1.f1b25abb5572ap-1, 0x1.2e1559999999ap+1}, {0x1.ebc9c6442b549p-3, 0x1.f104e642a9f31p-1, 0x1.41d2622222222p+1},
    {0x1.f6bb10da3dffcp-3, 0x1.f0559d0495266p-1, 0x1.547ad11111111p+1}, {0x1.00c319323eeedp-2, 0x1.efa4b0f1feaf9p-1, 0x1.660a1bbbbbbbcp+1},
    {0x1.061538823b264p-2, 0x1.eef2548907546p-1, 0x1.767bacccccccdp+1}, {0x1.0b538aeb35299p-2, 0x1.ee3ebac8adaf6p-1, 0x1.85cb422222222p+1},
    {0x1.107db67e0f411p-2, 0x1.ed8a17242056dp-1, 0x1.93f5488888889p+1}, {0x1.159362d3cdeb4p-2, 0x1.ecd49d75be689p-1, 0x1.a0f6155555555p+1},
    {0x1.1a943912f0f1cp-2, 0x1.ec1e81f1c7cebp-1, 0x1.accac44444444p+1}, {0x1.1f7fe3f4bf3a8p-2, 0x1.eb67f918bef91p-1, 0x1.b7706aaaaaaabp+1},
    {0x1.24560fca806f6p-2, 0x1.eab137a97e2cep-1, 0x1.c0e4d55555555p+1}, {0x1.29166a829f9bp-2, 0x1.e9fa729302f63p-1, 0x1.c925eaaaaaaabp+1},
    {0x1.2dc0a3adb1f37p-2, 0x1.e943dee5f2b04p-1, 0x1.d032333333333p+1}, {0x1.32546c835d2adp-2, 0x1.e88db1c5db817p-1, 0x1.d6086cccccccdp+1},
    {0x1.36d177e718c8p-2, 0x1.e7d8205a35912p-1, 0x1.daa7c88888889p+1}, {0x1.3b377a6cc6438p-2, 0x1.e7235fbf28a3bp-1, 0x1.de0ff9999999ap+1},
    {0x1.3f862a5d1bdc8p-2, 0x1.e66fa4f61aae5p-1, 0x1.e040fdddddddep+1}, {0x1.43bd3fb9de6a7p-2, 0x1.e5bd24d60c56dp-1, 0x1.e13b577777777p+1},
    {0x1.47dc7441e6b99p-2, 0x1.e50c13fbc8b3p-1, 0x1.e0ffe66666666p+1}, {0x1.4be38374ef5d7p-2, 0x1.e45ca6b9edf79p-1, 0x1.df9p+1},
    {0x1.4fd22a97283e6p-2, 0x1.e3af1108d51e6p-1, 0x1.dced622222222p+1}, {0x1.53a828b48d914p-2, 0x1.e30386765eep-1, 0x1.d91a4cccccccdp+1},
    {0x1.57653ea4004c3p-2, 0x1.e25a3a15acaabp-1, 0x1.d419533333333p+1}, {0x1.5b092f0a1e9dcp-2, 0x1.e1b35e6ecc8aep-1, 0x1.cded9dddddddep+1},
    {0x1.5e93be5bdb54bp-2, 0x1.e10f256e5f3ddp-1, 0x1.c69a9bbbbbbbcp+1}, {0x1.6204b2e0d3a44p-2, 0x1.e06dc0553fe2bp-1, 0x1.be246p+1},
    {0x1.655bd4b563156p-2, 0x1.dfcf5fa834f85p-1, 0x1.b48f311111111p+1}, {0x1.6898edcc75f3bp-2, 0x1.df34331fb2853p-1, 0x1.a9dff9999999ap+1},
    {0x1.6bbbc9f11aefbp-2, 0x1.de9c6997b570fp-1, 0x1.9e1c177777777p+1}, {0x1.6ec436c7d522dp-2, 0x1.de0830ffc03a3p-1, 0x1.9149133333333p+1},
    {0x1.71b203cfb0096p-2, 0x1.dd77b64b014ecp-1, 0x1.836d444444444p+1}, {0x1.748502631773bp-2, 0x1.dceb2560ab5e7p-1, 0x1.748f066666666p+1},
    {0x1.773d05b875cb4p-2, 0x1.dc62a90c88109p-1, 0x1.64b58cccccccdp+1}, {0x1.79d9e2e29b6f8p-2, 0x1.dbde6aefcd842p-1, 0x1.53e7fdddddddep+1},
    {0x1.7c5b70d0f2345p-2, 0x1.db5e93723f043p-1, 0x1.422e444444444p+1}, {0x1.7ec1884f806bfp-2, 0x1.dae349b3a14b3p-1, 0x1.2f90aeeeeeeefp+1},
    {0x1.810c0406bf1b7p-2, 0x1.da6cb37d8aa05p-1, 0x1.1c178aaaaaaabp+1}, {0x1.833ac07b4742bp-2, 0x1.d9faf53596fd1p-1, 0x1.07cc0bbbbbbbcp+1},
    {0x1.854d9c0d5a488p-2, 0x1.d98e31d0084a8p-1, 0x1.e56e6cccccccdp+0}, {0x1.874476f849ceep-2, 0x1.d9268ac2da984p-1, 0x1.b9c5f11111111p+0},
    {0x1.891f3351c34b5p-2, 0x1.d8c41ff954034p-1, 0x1.8cb1f77777777p+0}, {0x1.8addb50903d52p-2, 0x1.d8670fc817c65p-1, 0x1.5e47b77777777p+0},
    {0x1.8c7fe1e5f8a72p-2, 0x1.d80f76e1c3b31p-1, 0x1.2e9bb55555555p+0}, {0x1.8e05a18850cd8p-2, 0x1.d7bd704c1f0a4p-1, 0x1.fb880eeeeeeefp-1},
    {0x1.8f6edd66846dbp-2, 0x1.d7711555e1601p-1, 0x1.97aeaaaaaaaabp-1}, {0x1.90bb80ccd6005p-2, 0x1.d72a7d8d17e53p-1, 0x1.31d76eeeeeeefp-1},
    {0x1.91eb78dc51afap-2, 0x1.d6e9beb62f188p-1, 0x1.9464aaaaaaaabp-2}, {0x1.92feb489cee46p-2, 0x1.d6aeecc3a6841p-1, 0x1.83b5422222222p-3},
    {0x1.93f5249cf7d3bp-2, 0x1.d67a19ce73c82p-1, -0x1.38be066666666p-6}, {0x1.94cebbaf5aa0dp-2, 0x1.d64b560f19ce7p-1, -0x1.d6e0222222222p-3},
    {0x1.958b6e2b875dp-2, 0x1.d622afd778935p-1, -0x1.c56d5dddddddep-2}, {0x1.962b324c3de0ep-2, 0x1.d600338d59832p-1, -0x1.508f066666666p-1},
    {0x1.96ae001bae205p-2, 0x1.d5e3eba5bbf4ep-1, -0x1.bf10133333333p-1}, {0x1.9713d172cd3dcp-2, 0x1.d5cde0a0e4d5cp-1, -0x1.1702aeeeeeeefp+0},
    {0x1.975ca1f8c139cp-2, 0x1.d5be1907341ccp-1, -0x1.4e9e9dddddddep+0}, {0x1.97886f2264b66p-2, 0x1.d5b49966c2224p-1, -0x1.86415bbbbbbbcp+0},
    {0x1.97973831e3d55p-2, 0x1.d5b16451c677fp-1, -0x1.bdd1f11111111p+0}, {0x1.9788fe3672c62p-2, 0x1.d5b47a5dc95d7p-1, -0x1.f5362cccccccdp+0},
    {0x1.975dc40c1e2d8p-2, 0x1.d5bdda23a06bdp-1, -0x1.1629f9999999ap+1}, {0x1.97158e5bb5121p-2, 0x1.d5cd8040368fep-1, -0x1.31892eeeeeeefp+1},
    {0x1.96b0639acb8ffp-2, 0x1.d5e367561ee7dp-1, -0x1.4cab8cccccccdp+1}, {0x1.962e4c0bd51ccp-2, 0x1.d5ff880ff1985p-1, -0x1.6784c44444444p+1},
    {0x1.958f51be54b9dp-2, 0x1.d621d92371272p-1, -0x1.8207ddddddddep+1}, {0x1.94d3808f20ff9p-2, 0x1.d64a4f55766cfp-1, -0x1.9c28c44444444p+1},
    {0x1.93fae628b98e5p-2, 0x1.d678dd7ea0acbp-1, -0x1.b5daf33333333p+1}, {0x1.93059203ab01fp-2, 0x1.d6ad7490c6e34p-1, -0x1.cf12177777777p+1},
    {0x1.91f39566fe331p-2, 0x1.d6e8039d26e6dp-1, -0x1.e7c26aaaaaaabp+1}, {0x1.90c50368af335p-2, 0x1.d72877db4e743p-1, -0x1.ffe08p+1},
    {0x1.8f79f0ee2828p-2, 0x1.d76ebcb0b9d3ap-1, -0x1.0bb0111111111p+2}, {0x1.8e1274acbbdfdp-2, 0x1.d7babbb9234dbp-1, -0x1.171b2eeeeeeefp+2},
    {0x1.8c8ea72a1bc45p-2, 0x1.d80c5ccf7e39bp-1, -0x1.222c19999999ap+2}, {0x1.8aeea2bcc4956p-2, 0x1.d86386179808dp-1, -0x1.2cdd955555555p+2},
    {0x1.8932838c5d342p-2, 0x1.d8c01c08594a6p-1, -0x1.372a1dddddddep+2}, {0x1.875a679202abp-2, 0x1.d9220176a048fp-1, -0x1.410ccaaaaaaabp+2},
    {0x1.85666e987c868p-2, 0x1.d98917a0ae853p-1, -0x1.4a80d77777777p+2}, {0x1.8356ba3c54943p-2, 0x1.d9f53e3a22021p-1, -0x1.5381444444444p+2},
    {0x1.812b6debcd1edp-2, 0x1.da6653787306cp-1, -0x1.5c09a88888889p+2}, {0x1.7ee4aee6b0cecp-2, 0x1.dadc341feeb69p-1, -0x1.6415a88888889p+2},
    {0x1.7c82a43df7783p-2, 0x1.db56bb91269dep-1, -0x1.6ba1311111111p+2}, {0x1.7a0576d33b406p-2, 0x1.dbd5c3d6cd1bdp-1, -0x1.72a8155555555p+2},
    {0x1.776d5157f9bedp-2, 0x1.dc5925b3f66p-1, -0x1.7926aaaaaaaabp+2}, {0x1.74ba604c9cf84p-2, 0x1.dce0b8b2b587dp-1, -0x1.7f19733333333p+2},
    {0x1.71ecd1ff485bfp-2, 0x1.dd6c53330d489p-1, -0x1.847ceaaaaaaabp+2}, {0x1.6f04d68a663f3p-2, 0x1.ddfbca7a2b769p-1, -0x1.894e066666666p+2},
    {0x1.6c029fd2f2abp-2, 0x1.de8ef2c1e6abp-1, -0x1.8d89d77777777p+2}, {0x1.68e6618680ba1p-2, 0x1.df259f48753d1p-1, -0x1.912db9999999ap+2},
    {0x1.65b05118f82abp-2, 0x1.dfbfa26054c4cp-1, -0x1.9437155555555p+2}, {0x1.6260a5c209409p-2, 0x1.e05ccd8059614p-1, -0x1.96a3b9999999ap+2},
    {0x1.5ef7987a5587ep-2, 0x1.e0fcf153dc0ecp-1, -0x1.9871a44444444p+2}, {0x1.5b7563f84c8a3p-2, 0x1.e19fddcaff6abp-1, -0x1.999efbbbbbbbcp+2},
    {0x1.57da44acbc06ep-2, 0x1.e245622b02679p-1, -0x1.9a2a355555555p+2}, {0x1.542678bf13c7fp-2, 0x1.e2ed4d1e9894bp-1, -0x1.9a11f9999999ap+2},
    {0x1.505a40095dad7p-2, 0x1.e3976cc63fcf5p-1, -0x1.9955244444444p+2}, {0x1.4c75dc13eb171p-2, 0x1.e4438ec88b65ep-1, -0x1.97f2d55555555p+2},
    {0x1.48799010b9564p-2, 0x1.e4f180625cf3p-1, -0x1.95ea622222222p+2}, {0x1.4465a0d68f5a3p-2, 0x1.e5a10e77037abp-1, -0x1.933b4cccccccdp+2},
    {0x1.403a54dbd749ap-2, 0x1.e65205a0399c6p-1, -0x1.8fe5711111111p+2}, {0x1.3bf7f431373cap-2, 0x1.e704323dfbfd8p-1, -0x1.8be8cp+2},
    {0x1.379ec87becc4ep-2, 0x1.e7b7608631659p-1, -0x1.8745711111111p+2}, {0x1.332f1cefef643p-2, 0x1.e86b5c941e60ep-1, -0x1.81fbdbbbbbbbcp+2},
    {0x1.2ea93e49de81bp-2, 0x1.e91ff2779e9ddp-1, -0x1.7c0ccaaaaaaabp+2}, {0x1.2a0d7ac8bfd23p-2, 0x1.e9d4ee441e9cep-1, -0x1.7578fbbbbbbbcp+2},
    {0x1.255c22279383ep-2, 0x1.ea8a1c1f50b6ap-1, -0x1.6e416p+2}, {0x1.20958596c3d4ap-2, 0x1.eb3f484f98e17p-1, -0x1.6667688888889p+2},
    {0x1.1bb9f7b576027p-2, 0x1.ebf43f4a2b149p-1, -0x1.5dec688888889p+2}, {0x1.16c9cc8ac2bd6p-2, 0x1.eca8cdc0d892ap-1, -0x1.54d1fdddddddep+2},
    {0x1.11c5597edc7fap-2, 0x1.ed5cc0af88da8p-1, -0x1.4b19d11111111p+2}, {0x1.0cacf5542a504p-2, 0x1.ee0fe5695b6eap-1, -0x1.40c62p+2},
    {0x1.0780f8205d8dap-2, 0x1.eec209a57018dp-1, -0x1.35d8f33333333p+2}, {0x1.0241bb45896f5p-2, 0x1.ef72fb8b53c28p-1, -0x1.2a546eeeeeeefp+2},
    {0x1.f9df32d685d39p-3, 0x1.f02289bf106c8p-1, -0x1.1e3b644444444p+2}, {0x1.ef15dcef9f27p-3, 0x1.f0d0836cdf437p-1, -0x1.11904cccccccdp+2},
    {0x1.e4282f12d4209p-3, 0x1.f17cb8547c3ccp-1, -0x1.0455f33333333p+2}, {0x1.d916e5df44bbep-3, 0x1.f226f8d41b159p-1, -0x1.ed1e311111111p+1},
    {0x1.cde2c049c0511p-3, 0x1.f2cf15f2fdf67p-1, -0x1.d07e688888889p+1}, {0x1.c28c7f901a1aep-3, 0x1.f374e16bae64ap-1, -0x1.b2d29bbbbbbbcp+1},
    {0x1.b714e72cd8babp-3, 0x1.f4182db5d98c7p-1, -0x1.94218p+1}, {0x1.ab7cbccb4b3bdp-3, 0x1.f4b8ce0fd14cap-1, -0x1.7471955555555p+1},
    {0x1.9fc4c83c0d35cp-3, 0x1.f5569687b3c31p-1, -0x1.53caf33333333p+1}, {0x1.93edd36a02ce6p-3, 0x1.f5f15c043b6d4p-1, -0x1.323499999999ap+1},
    {0x1.87f8aa4fd4746p-3, 0x1.f688f44d3a3bp-1, -0x1.0fb5adddddddep+1}, {0x1.7be61aedf0fcap-3, 0x1.f71d3613c238bp-1, -0x1.d8ae133333333p+0},
    {0x1.6fb6f5411bdc8p-3, 0x1.f7adf8f9feb29p-1, -0x1.9040866666666p+0}, {0x1.636c0b398bdb6p-3, 0x1.f83b159ac0ee1p-1, -0x1.46333bbbbbbbcp+0},
    {0x1.570630b29d8d2p-3, 0x1.f8c46590c3c1fp-1, -0x1.f52c066666666p-1}, {0x1.4a863b6b1b6fcp-3, 0x1.f949c37da981dp-1, -0x1.5af8866666666p-1},
    {0x1.3ded02fe1c64bp-3, 0x1.f9cb0b10b7d07p-1, -0x1.7bd9fbbbbbbbcp-2}, {0x1.313b60dc77addp-3, 0x1.fa48190d55047p-1, -0x1.e2af644444444p-5},
    {0x1.24723046cc7a7p-3, 0x1.fac0cb514adb8p-1, 0x1.0849388888889p-2}, {0x1.17924e481969p-3, 0x1.fb3500dad2407p-1, 0x1.28defbbbbbbbcp-1},
    {0x1.0a9c99b0df3e4p-3, 0x1.fba499ce6be61p-1, 0x1.cfde99999999ap-1}, {0x1.fb23e62590f91p-4, 0x1.fc0f777c89723p-1, 0x1.3c7fe88888889p+0},
    {0x1.e0e679799cb0ep-4, 0x1.fc757c670ae1p-1, 0x1.920bap+0}, {0x1.c682b56fa4087p-4, 0x1.fcd68c4693b09p-1, 0x1.e8801dddddddep+0},
    {0x1.abfa65874054bp-4, 0x1.fd328c0fbb424p-1, 0x1.1fe5733333333p+1}, {0x1.914f58a8a5f93p-4, 0x1.fd8961f81bb7fp-1, 0x1.4beac44444444p+1},
    {0x1.768361200c7f1p-4, 0x1.fddaf57b425eep-1, 0x1.7846888888889p+1}, {0x1.5b9854999e9aap-4, 0x1.fe272f5f84868p-1, 0x1.a4ee955555555p+1},
    {0x1.40900c1dd4927p-4, 0x1.fe6df9babb5dcp-1, 0x1.d1d9488888889p+1}, {0x1.256c640e18d54p-4, 0x1.feaf3ff6e92dcp-1, 0x1.fefbp+1},
    {0x1.0a2f3c21953bcp-4, 0x1.feeaeed6c9fe1p-1, 0x1.1624f77777777p+2}, {0x1.ddb4eec40ac38p-5, 0x1.ff20f47a5158ap-1, 0x1.2cde1bbbbbbbcp+2},
    {0x1.a6dff850d2d8p-5, 0x1.ff51406316909p-1, 0x1.43a2fbbbbbbbcp+2}, {0x1.6fe36832e5dd9p-5, 0x1.ff7bc378b090bp-1, 0x1.5a6e977777777p+2},
    {0x1.38c318430a128p-5, 0x1.ffa0700d01d54p-1, 0x1.713b8eeeeeeefp+2}, {0x1.0182e8e03f28p-5, 0x1.ffbf39e074d3dp-1, 0x1.8804d11111111p+2},
    {0x1.944d81ca34631p-6, 0x1.ffd8162628a7ep-1, 0x1.9ec44cccccccdp+2}, {0x1.25651b36aa825p-6, 0x1.ffeafb880d75bp-1, 0x1.b574e44444444p+2},
    {0x1.6ca90ab504b64p-7, 0x1.fff7e22aef85ap-1, 0x1.cc116eeeeeeefp+2}, {0x1.1c8ed0a640ba1p-8, 0x1.fffec3b26faf2p-1, 0x1.e293c88888889p+2},
    {-0x1.412abf84f86a4p-9, 0x1.ffff9b44e73bap-1, 0x1.f8f6cp+2}, {-0x1.2efd247cb9c7bp-7, 0x1.fffa658f34fd6p-1, 0x1.079a677777777p+3},
    {-0x1.06dfe1f427255p-6, 0x1.ffef20c870e82p-1, 0x1.12a45bbbbbbbcp+3}, {-0x1.7641226c41e0ep-6, 0x1.ffddccb5830fp-1, 0x1.1d96266666666p+3},
    {-0x1.e59a236a2bc68p-6, 0x1.ffc66aac9a82p-1, 0x1.286d222222222p+3}, {-0x1.2a7154b33ab25p-5, 0x1.ffa8fd98801eap-1, 0x1.3326b11111111p+3},
    {-0x1.620936f1bd75fp-5, 0x1.ff8589fbc104dp-1, 0x1.3dbfb77777777p+3}, {-0x1.99908fe5bb9p-5, 0x1.ff5c15f3ac037p-1, 0x1.4835933333333p+3},
    {-0x1.d10331ec2e79cp-5, 0x1.ff2ca93b1cf4bp-1, 0x1.5285777777777p+3}, {-0x1.042e75417678p-4, 0x1.fef74d2d10b04p-1, 0x1.5cacc22222222p+3},
    {-0x1.1fccc14375dd3p-4, 0x1.febc0cc6fbeafp-1, 0x1.66a86p+3}, {-0x1.3b5a5f3bf1caap-4, 0x1.fe7af4aadf13cp-1, 0x1.7075acccccccdp+3},
    {-0x1.56d52f60bd472p-4, 0x1.fe34132111005p-1, 0x1.7a12088888889p+3}, {-0x1.723b100504871p-4, 0x1.fde77819ba012p-1, 0x1.837a6cccccccdp+3},
    {-0x1.8d89ddc385984p-4, 0x1.fd95352df8c99p-1, 0x1.8cac3bbbbbbbcp+3}, {-0x1.a8bf73aba3e6dp-4, 0x1.fd3d5da0aa6e8p-1, 0x1.95a4bdddddddep+3},
    {-0x1.c3d9ab7157b6p-4, 0x1.fce0065ecea4cp-1, 0x1.9e6159999999ap+3}, {-0x1.ded65d9ff682dp-4, 0x1.fc7d45ff81526p-1, 0x1.a6df222222222p+3},
    {-0x1.f9b361cfcdb56p-4, 0x1.fc1534c382809p-1, 0x1.af1b8aaaaaaabp+3}, {-0x1.0a37476f4271cp-3, 0x1.fba7ec9445b9ep-1, 0x1.b713f11111111p+3},
    {-0x1.1782dd951c8p-3, 0x1.fb35890281f01p-1, 0x1.bec5d77777777p+3}, {-0x1.24bb5e679f06cp-3, 0x1.fabe27443b1ap-1, 0x1.c62e6eeeeeeefp+3},
    {-0x1.31dfb4f438761p-3, 0x1.fa41e6323edc5p-1, 0x1.cd4b4cccccccdp+3}, {-0x1.3eeecc68ff85p-3, 0x1.f9c0e6450dbdep-1, 0x1.d41a066666666p+3},
    {-0x1.4be7903743212p-3, 0x1.f93b49912a9f8p-1, 0x1.da97fbbbbbbbcp+3}, {-0x1.58c8ec3735a4fp-3, 0x1.f8b133c2ca737p-1, 0x1.e0c2d77777777p+3},
    {-0x1.6591cccca1022p-3, 0x1.f822ca18de7d9p-1, 0x1.e698422222222p+3}, {-0x1.72411f0c8fb12p-3, 0x1.f790335f73be8p-1, 0x1.ec16p+3},
    {-0x1.7ed5d0e3d4e96p-3, 0x1.f6f997e9628f2p-1, 0x1.f139aaaaaaaabp+3}, {-0x1.8b4ed13e5cf8p-3, 0x1.f65f218949df5p-1, 0x1.f6012aaaaaaabp+3},
    {-0x1.97ab102f2d7fcp-3, 0x1.f5c0fb89d1ff7p-1, 0x1.fa6a6cccccccdp+3}, {-0x1.a3e97f18fbf33p-3, 0x1.f51f52a533612p-1, 0x1.fe734aaaaaaabp+3},
    {-0x1.b00910d73fd12p-3, 0x1.f47a54fbfe3ddp-1, 0x1.010cecccccccdp+4}, {-0x1.bc08b9e7a50c3p-3, 0x1.f3d2320b20a9ep-1, 0x1.02ae1cccccccdp+4},
    {-0x1.c7e77093c2738p-3, 0x1.f3271aa1292e4p-1, 0x1.041c5p+4}, {-0x1.d3a42d1af72f2p-3, 0x1.f27940d2c4a53p-1, 0x1.0556a11111111p+4},
    {-0x1.df3de9dc521f2p-3, 0x1.f1c8d7ee76bbcp-1, 0x1.065c466666666p+4}, {-0x1.eab3a38065816p-3, 0x1.f116146f8d24ep-1, 0x1.072c7bbbbbbbcp+4},
    {-0x1.f6045922e9548p-3, 0x1.f0612bf04e3b8p-1, 0x1.07c6855555555p+4}, {-0x1.0097863e076d9p-2, 0x1.efaa551b64847p-1, 0x1.0829bbbbbbbbcp+4},
    {-0x1.06196104b407dp-2, 0x1.eef1c79c89384p-1, 0x1.0855822222222p+4}, {-0x1.0b87409b23143p-2, 0x1.ee37bc1070b6bp-1, 0x1.08494aaaaaaabp+4},
    {-0x1.10e0aa41b980ep-2, 0x1.ed7c6bf3fc7fp-1, 0x1.0804955555555p+4}, {-0x1.162524d714fd3p-2, 0x1.ecc01192b7036p-1, 0x1.0786f22222222p+4},
    {-0x1.1b5438eb1aed6p-2, 0x1.ec02e7f49e69p-1, 0x1.06cffcccccccdp+4}, {-0x1.206d70d18d30bp-2, 0x1.eb452acb43fdfp-1, 0x1.05df6bbbbbbbcp+4},
    {-0x1.257058b418bccp-2, 0x1.ea87165e46e3ep-1, 0x1.04b4fbbbbbbbcp+4}, {-0x1.2a5c7ea3d2b37p-2, 0x1.e9c8e7773124fp-1, 0x1.03507eeeeeeefp+4},
    {-0x1.2f3172aa1976dp-2, 0x1.e90adb4cbf127p-1, 0x1.01b1dp+4}, {-0x1.33eec6d8d0012p-2, 0x1.e84d2f6d997c5p-1, 0x1.ffb1ddddddddep+3},
    {-0x1.38940f59eac75p-2, 0x1.e79021aa8beffp-1, 0x1.fb8bbbbbbbbbcp+3}, {-0x1.3d20e27e464f4p-2, 0x1.e6d3f00040ce5p-1, 0x1.f6f1555555555p+3},
    {-0x1.4194d8cbc0b16p-2, 0x1.e618d8808d9d5p-1, 0x1.f1e3222222222p+3}, {-0x1.45ef8d0a9043fp-2, 0x1.e55f193b5a881p-1, 0x1.ec618eeeeeeefp+3},
    {-0x1.4a309c51d2cc8p-2, 0x1.e4a6f0273086ap-1, 0x1.e66d3bbbbbbbcp+3}, {-0x1.4e57a61351a02p-2, 0x1.e3f09b097a22dp-1, 0x1.e006dbbbbbbbcp+3},
    {-0x1.52644c267852dp-2, 0x1.e33c575e83407p-1, 0x1.d92f866666666p+3}, {-0x1.565632d27ca07p-2, 0x1.e28a624144b9ep-1, 0x1.d1e83dddddddep+3},
    {-0x1.5a2d00d7b7753p-2, 0x1.e1daf85308fc3p-1, 0x1.ca322p+3}, {-0x1.5de85f7830099p-2, 0x1.e12e55a2f7224p-1, 0x1.c20ec88888889p+3},
    {-0x1.6187fa7f5b349p-2, 0x1.e084b5959252ep-1, 0x1.b97fa44444444p+3}, {-0x1.650b80491225ap-2, 0x1.dfde52cc3b615p-1, 0x1.b086644444444p+3},
    {-0x1.6872a1c7c4ccbp-2, 0x1.df3b670cc2dd8p-1, 0x1.a724bdddddddep+3}, {-0x1.6bbd1289ed3f7p-2, 0x1.de9c2b2919e36p-1, 0x1.9d5ceeeeeeeefp+3},
    {-0x1.6eea88beca61ap-2, 0x1.de00d6e7300eep-1, 0x1.9330fdddddddep+3}, {-0x1.71fabd3a690ccp-2, 0x1.dd69a0e90d02dp-1, 0x1.88a30aaaaaaabp+3},
    {-0x1.74ed6b7903c67p-2, 0x1.dcd6be9533ef2p-1, 0x1.7db5ccccccccdp+3}, {-0x1.77c251a1c1efp-2, 0x1.dc4863ff5f731p-1, 0x1.726bb11111111p+3},
    {-0x1.7a793088e006fp-2, 0x1.dbbec3d1a41b1p-1, 0x1.66c76eeeeeeefp+3}, {-0x1.7d11cbb14b4bdp-2, 0x1.db3a0f360797ep-1, 0x1.5acbaeeeeeeefp+3},
    {-0x1.7f8be94dbb8ecp-2, 0x1.daba75c09a928p-1, 0x1.4e7bc44444444p+3}, {-0x1.81e75241568fap-2, 0x1.da40255a22c88p-1, 0x1.41da9dddddddep+3},
    {-0x1.8423d21fe8a08p-2, 0x1.d9cb4a2b62ce4p-1, 0x1.34eb488888889p+3}, {-0x1.8641372dbe8f1p-2, 0x1.d95c0e890c833p-1, 0x1.27b1777777777p+3},
    {-0x1.883f525f2d168p-2, 0x1.d8f29ae06ae3bp-1, 0x1.1a30777777777p+3}, {-0x1.8a1df757d22b2p-2, 0x1.d88f15a4cf7bdp-1, 0x1.0c6bd9999999ap+3},
    {-0x1.8bdcfc699c7fbp-2, 0x1.d831a33dcf4c4p-1, 0x1.fcce311111111p+2}, {-0x1.8d7c3a93a57fep-2, 0x1.d7da65f65a771p-1, 0x1.e04cc66666666p+2},
    {-0x1.8efb8d80e9dbap-2, 0x1.d7897decb984bp-1, 0x1.c35aceeeeeeefp+2}, {-0x1.905ad386ec6a3p-2, 0x1.d73f09037a86dp-1, 0x1.a600377777777p+2},
    {-0x1.9199eda44ed3cp-2, 0x1.d6fb22d357c99p-1, 0x1.8844aaaaaaaabp+2}, {-0x1.92b8bf7f6af85p-2, 0x1.d6bde49e2128cp-1, 0x1.6a314p+2},
    {-0x1.93b72f64f779dp-2, 0x1.d6876542b07cbp-1, 0x1.4bcdeeeeeeeefp+2}, {-0x1.94952646c1346p-2, 0x1.d657b931f0ea4p-1, 0x1.2d22caaaaaaabp+2},
    {-0x1.95528fba82b17p-2, 0x1.d62ef26500356p-1, 0x1.0e394eeeeeeefp+2}, {-0x1.95ef59f8e1e2fp-2, 0x1.d60d2054707f8p-1, 0x1.de338cccccccdp+1},
    {-0x1.966b75dc9b911p-2, 0x1.d5f24ff0b028bp-1, 0x1.9f99fbbbbbbbcp+1}, {-0x1.96c6d6e1e307p-2, 0x1.d5de8b9b9ccb4p-1, 0x1.60b6c66666666p+1},
    {-0x1.97017325fb8afp-2, 0x1.d5d1db23458d8p-1, 0x1.219d8cccccccdp+1}, {-0x1.971b436710375p-2, 0x1.d5cc43bde0423p-1, 0x1.c4beb55555555p+0},
    {-0x1.971443044db68p-2, 0x1.d5cdc806f40ebp-1, 0x1.461a888888889p+0}, {-0x1.96ec6ffe4057cp-2, 0x1.d5d667fdbb851p-1, 0x1.8eec533333333p-1},
    {-0x1.96a3caf777da4p-2, 0x1.d5e62104bf5c5p-1, 0x1.23cf0eeeeeeefp-2}, {-0x1.963a57357130ap-2, 0x1.d5fcede2aa281p-1, -0x1.aa46288888889p-3},
    {-0x1.95b01aa1c565ep-2, 0x1.d61ac6c454a7dp-1, -0x1.663af55555555p-1}, {-0x1.95051dcb9bb14p-2, 0x1.d63fa14009816p-1, -0x1.30634p+0},
    {-0x1.94396be95bb29p-2, 0x1.d66b7059fe6f9p-1, -0x1.acf8977777777p+0}, {-0x1.934d12da9bc02p-2, 0x1.d69e248a002b8p-1, -0x1.145e266666666p+1},
    {-0x1.9240232a46234p-2, 0x1.d6d7abc24d924p-1, -0x1.51c4222222222p+1}, {-0x1.9112b010ef27fp-2, 0x1.d717f1779dc7p-1, -0x1.8e9e0eeeeeeefp+1},
};

// A first-in, first-out store of years already worked out. A hit doesn't move an entry, so a year
// that is used often still leaves once enough newer keys have come in. Both public methods take
// the mutex for their whole run, so threads may call them at the same time.
class KeptShares {
 public:
  // Looks through the entries one by one, which is cheap for so few. The result is a shared
  // pointer copied under the lock, so the caller's year stays alive even if Keep drops the entry a
  // moment later. A null result means the key isn't there and the caller has to make the year.
  std::shared_ptr<const PlaneSharesYear> Find(const PlaneSharesKey& key) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [k, year] : kept_)
      if (Same(k, key)) return year;
    return nullptr;
  }
  // Takes shared ownership of a finished year. The year is held as const because other threads can
  // find it and read it without a lock as soon as this returns, so nobody may still be writing to
  // it.
  void Keep(const PlaneSharesKey& key, std::shared_ptr<const PlaneSharesYear> year) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Find and Keep are separate locked steps, so two threads can both miss on one key and both
    // make its year. The first to arrive stays and the second is dropped here, which keeps the
    // keys in the store unique.
    for (const auto& kept : kept_)
      if (Same(kept.first, key)) return;
    // The front entry is the oldest because new ones are added at the back. With 16 kept, a
    // seventeenth key pushes out the first, and the size stays at 16. Removing before adding also
    // keeps the vector from growing past the limit.
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.emplace_back(key, std::move(year));
  }

 private:
  // By the bits: the same bits make the same sun, and a NaN is found again.
  static bool Same(const PlaneSharesKey& a, const PlaneSharesKey& b) {
    // Comparing bytes tells +0.0 from -0.0, so such keys count as different and cost one more
    // calculation, never a wrong hit. The size is that of the key object itself, so the key has to
    // stay a fixed array that holds its values inside it.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
  }
  // This bounds both the memory held and the length of the search in Find and Keep. A program that
  // goes round more than 16 different keys in turn would miss each time, because the oldest is the
  // one removed.
  static constexpr std::size_t kKept = 16;
  // Guards kept_ only. The years behind the pointers need no lock since they are const once
  // stored.
  std::mutex mutex_;
  // Ordered by arrival, oldest first. Keep relies on that order when it makes room.
  std::vector<std::pair<PlaneSharesKey, std::shared_ptr<const PlaneSharesYear>>> kept_;
};

// The store is made on the first call, and the language makes that safe when several threads
// arrive together. All PlaneSharesOfYear objects of the process share it, and its entries live
// until they are pushed out or the program ends.
KeptShares& keptShares() {
  static KeptShares kept;
  return kept;
}

}  // namespace

// Turns tilt and azimuth in degrees into the unit vector that stands on the plane. Tilt 0 looks
// straight up and 90 is a wall; azimuth 0 faces south, 90 west and -90 east. A wall facing south
// gets south = 1, west = 0 and up practically 0. These axes must match the ones in the
// PlaneSunOfDay constructor, where the sun's direction is multiplied by them part by part.
PlaneNormal::PlaneNormal(double tiltDeg, double azimuthDeg) {
  const double beta = tiltDeg * kPi / 180.0;
  const double gamma = azimuthDeg * kPi / 180.0;
  south = std::sin(beta) * std::cos(gamma);
  west = std::sin(beta) * std::sin(gamma);
  up = std::cos(beta);
  // The share of the sky dome that the plane sees, with the rest going to the ground, so the two
  // views add up to 1. At a tilt of 30 degrees up is 0.866, which gives 0.933 sky and 0.067
  // ground; a wall sees half of each.
  skyView = (1.0 + up) / 2.0;
  groundView = (1.0 - up) / 2.0;
}

// The form for a latitude in degrees. The work is in the overload that takes the sine and cosine,
// so a caller that goes through many days at one place can work those two out once and call that
// one directly.
SunOfDay SunOfDayAt(double latitudeDeg, double longitudeDeg, Integer julianDay) {
  const double lat = latitudeDeg * kPi / 180.0;
  return SunOfDayAt(std::sin(lat), std::cos(lat), longitudeDeg, julianDay);
}

// Gathers what a day's sun needs whatever plane it falls on: the declination, the offset from
// clock to solar time, and the cosine and sine of the hour angle at the first moment of each of
// the 24 clock hours. sinLat and cosLat have to belong to the same latitude, which isn't checked
// here.
SunOfDay SunOfDayAt(double sinLat, double cosLat, double longitudeDeg, Integer julianDay) {
  // The declination the years' sun was made under (the one-sine form misses by up to a degree in
  // the autumn, a tenth of an October's sun on a wall facing south-west).
  SunOfDay sun;
  sun.sinLat = sinLat;
  sun.cosLat = cosLat;
  double equationOfTime = 0.0;
  // Days in the table's range take their values from it. Any other number, such as 0 or 367, goes
  // to the formulas and so still gets a sun instead of a read outside the array.
  if (julianDay >= 1 && julianDay <= 366) {
    const DayOfSun& day = kDaysOfSun[julianDay - 1];
    sun.sinDecl = day.sinDecl;
    sun.cosDecl = day.cosDecl;
    equationOfTime = day.equationOfTime;
  } else {
    // The two formulas count days differently: the declination takes the day from 0, the equation
    // of time from 1. Day 367 is therefore passed as 366 here and as 367 below. Mixing them up
    // would shift the sun by a day.
    const double decl = SunDeclinationOnDay(julianDay - 1);
    sun.sinDecl = std::sin(decl);
    sun.cosDecl = std::cos(decl);
    equationOfTime = SunPosition::EquationOfTime(julianDay);
  }
  // The clock runs on the meridian of 15 degrees east; the equation of time is in minutes.
  sun.solarOffsetHours = (4.0 * (longitudeDeg - kClockMeridian) + equationOfTime) / 60.0;
  // The hour angle at the middle of the first ten minutes after midnight, where 0.5 / 6 hour is
  // five minutes. It is zero at solar noon, negative before and positive after, at 15 degrees an
  // hour. On the clock meridian with no equation of time it is (0.0833 - 12) * 15 = -178.75
  // degrees; at 10 degrees east the offset of -1/3 hour makes it -183.75.
  const double omega = (0.5 / kSunSteps + sun.solarOffsetHours - 12.0) * 15.0 * kPi / 180.0;
  // One clock hour turns the sun by 15 degrees. With this fixed cosine and sine the day needs just
  // one real cosine and sine of omega, and the other hours follow by multiplication.
  const double cosHour = std::cos(15.0 * kPi / 180.0), sinHour = std::sin(15.0 * kPi / 180.0);
  // The cosine and sine turned on together: c cos - s sin is c cos + s (-sin) to the bit.
  using Two = double __attribute__((vector_size(16)));
  // The minus sign sits in the first lane of bySin because the new cosine subtracts and the new
  // sine adds. The lanes are cosine first and sine second throughout.
  const Two byCos = {cosHour, cosHour}, bySin = {-sinHour, sinHour};
  // Holds the cosine and sine of the present hour, starting with hour 0.
  Two t = {std::cos(omega), std::sin(omega)};
  // Each pass stores the hour first and turns afterwards, so index 0 is the hour that begins at
  // midnight. Each hour is built on the one before it, so the order of the loop can't be changed.
  for (std::size_t h = 0; h < 24; ++h) {
    sun.cosHourAngle[h] = t[0];
    sun.sinHourAngle[h] = t[1];
    // With the lanes crossed, the line below yields cos(w + 15) = cos w cos 15 - sin w sin 15 in
    // the first lane and sin(w + 15) = sin w cos 15 + cos w sin 15 in the second.
    const Two swapped = {t[1], t[0]};
    t = t * byCos + swapped * bySin;
  }
  return sun;
}

// The share of light a glazing lets through at an angle, relative to straight on. RelAng is the
// incidence divided by 90 degrees. The result is 1 - 8 z^alpha - b z^2 - c z^gamma, where c is
// chosen so that the powers add up to 1 at z = 1: the factor is 1 at normal incidence and 0 at
// grazing. For pane 0 and category 1 at 60 degrees, z = 0.667 gives 1 - 0.731 - 0.111 + 0.639,
// about 0.80.
Single GlazingAngleFactor(Single& RelAng, Single number_of_pane, Single categori) {
  // The argument is a reference, so a negative angle is also set to 0 in the caller's variable.
  // Without this, a power of a negative number with a broken exponent would be NaN.
  if (RelAng < 0.0f) RelAng = 0.0f;
  const double z = RelAng;
  const double p = number_of_pane;
  const double q = categori;
  // The category is a divisor here, so it must not be 0. Category 1 gives b = 0.25 and c = -7.25;
  // a higher category makes b smaller and bends the curve through alpha and gamma.
  const double b = 0.25 / q;
  const double c = 1.0 - 8.0 - b;
  const double alpha = 5.2 + 0.7 * q;
  const double gamma = (5.26 + 0.06 * p) + q * (0.73 + 0.04 * p);
  // The powers are taken in double and each term is rounded to Single before the subtraction. That
  // rounding is part of the result: adding up in double instead would change the last bits and no
  // longer match the node table, which is held to this function.
  const Single t1 = static_cast<Single>(8.0 * std::pow(z, alpha));
  const Single t2 = static_cast<Single>(b * z * z);
  const Single t3 = static_cast<Single>(c * std::pow(z, gamma));
  const Single F = 1.0f - t1 - t2 - t3;
  // Rounding, or a relative angle somewhat past 1, can carry the sum outside the range. The clamp
  // keeps the share usable as a plain factor.
  return std::clamp(F, 0.0f, 1.0f);
}

namespace {

// The cover's shares at their nodes (and the last once more, for the step beyond it).
struct CoverShares {
  // The cosine of 85 degrees, about 0.0872. It must be declared before step, because members are
  // initialised in the order of their declaration and step is worked out from it.
  double lastCosine;
  // The cosine distance between neighbouring nodes. Even steps of the cosine let a lookup find its
  // node by one division, with no arc cosine for each moment of the sun.
  double step;
  // There are 1026 places: nodes 0 to 1024 and one more. An interpolation at node 1024 also reads
  // the place after it, and the extra one keeps that read inside the array.
  std::array<double, kCoverNodes + 2> at{};
  CoverShares() : lastCosine(std::cos(kLastIncidence * kPi / 180.0)), step((1.0 - lastCosine) / kCoverNodes) {
    std::copy(kCoverNodeShares.begin(), kCoverNodeShares.end(), at.begin());
    // Repeats the last node. At a cosine of 1 the weight of this value is 0, so it doesn't change
    // the result, but it has to be a finite number because 0 times infinity or NaN would spoil the
    // sum.
    at[kCoverNodes + 1] = at[kCoverNodes];
  }
};

// One table for the process, built on first use. Its address stays good until the program ends, so
// PlaneSunOfDay can hold a plain pointer to it.
const CoverShares& coverShares() {
  static const CoverShares shares;
  return shares;
}

// Interpolates in a straight line between the two nodes around the cosine. For 60 degrees, (0.5 -
// 0.0872) / 0.000891 is about 463.12, so the result is 0.88 of node 463 plus 0.12 of node 464.
double ShareAtCosine(const CoverShares& t, double cosIncidence) {
  // The test is written as not greater so that NaN also ends here with 0 and never reaches the
  // conversion to an index. Exactly 85 degrees counts as closed too.
  if (!(cosIncidence > t.lastCosine)) return 0.0;
  // Rounding can bring the cosine of a head-on sun a little over 1. The cap holds x at 1024, so
  // the index stays inside the table and the share is that of the last node.
  const double x = std::min((cosIncidence - t.lastCosine) / t.step, static_cast<double>(kCoverNodes));
  // Dropping the fraction is the same as rounding down because x is not negative after the test
  // above.
  const int i = static_cast<int>(x);
  const double f = x - i;
  return t.at[static_cast<std::size_t>(i)] * (1.0 - f) + t.at[static_cast<std::size_t>(i) + 1] * f;
}

}  // namespace

// The same lookup for callers that have a single cosine and no day to go with it. A plane turned
// away from the sun has a negative cosine and gets 0.
double CoverShareAtCosine(double cosIncidence) { return ShareAtCosine(coverShares(), cosIncidence); }

PlaneSunOfDay::PlaneSunOfDay(const SunOfDay& sun, const PlaneNormal& plane) : sun_(sun) {
  // The sun's direction (up, towards south and towards west) and so the incidence's cosine on the
  // plane are linear in the cosine and sine of the hour angle.
  up0_ = sun.sinLat * sun.sinDecl;
  // The sine of the sun's altitude is up0_ + upC_ * cos(hour angle). At the equinox on latitude
  // 60, up0_ is 0 and upC_ is 0.5, so the sun stands at 30 degrees at solar noon and reaches the
  // horizon at an hour angle of 90 degrees.
  upC_ = sun.cosLat * sun.cosDecl;
  // The part towards south has a constant term and a cosine term; the part towards west below has
  // just a sine term, positive in the afternoon. At the equinox on latitude 60 southC is 0.866,
  // which is the cosine of a noon sun at 30 degrees on a wall facing south.
  const double southC = sun.sinLat * sun.cosDecl, south0 = -sun.cosLat * sun.sinDecl;
  const double westS = sun.cosDecl;
  // The dot product of the plane's normal and the sun's direction, sorted into constant, cosine
  // and sine terms. After this the plane itself is no longer needed, and the incidence at any
  // moment costs two multiplications and two additions.
  on0_ = plane.up * up0_ + plane.south * south0;
  onC_ = plane.up * upC_ + plane.south * southC;
  onS_ = plane.west * westS;
  // The moments of the hour lie 60 / kSunSteps minutes, 15 / kSunSteps degrees, apart.
  static const double cosStep = std::cos(15.0 / kSunSteps * kPi / 180.0);
  // Both are static because the turn between moments is the same for each day and plane, so they
  // are worked out once for the process.
  static const double sinStep = std::sin(15.0 / kSunSteps * kPi / 180.0);
  cosStep_ = cosStep;
  sinStep_ = sinStep;
  // Taking the pointer here spares the per-hour code the check a function's static variable needs
  // at each call.
  cover_ = &coverShares();
}

namespace {

// Turns an hour's direct radiation on the horizontal into that behind the cover. The mean sine of
// the altitude is up / 6, so the strength across the beam is Ib * 6 / up, and on / 6 is the mean
// of cosine times cover share. With Ib = 300, up = 3.0 and on = 2.4 that is 600 across the beam
// and 240 on the plane. BeamsOfHours repeats this step for step.
inline double BeamOf(double Ib, HourBeamShares shares) {
  // An hour with no direct sun gives 0, and so does one where the sun stays below the horizon in
  // all six moments although the data report some beam. The second test also keeps the division
  // below from dividing by zero.
  if (Ib <= 0.0 || shares.up <= 0.0) return 0.0;
  // The direct radiation across the beam, never above the sun's own.
  const double normal = std::min(Ib * kSunSteps / shares.up, kSolarConstant);
  // Near sunrise up is small and the quotient can grow far beyond what the sun sends. With Ib = 50
  // and up = 0.1 it would be 3000, so the cap of 1367 applies, and an on of 0.2 gives about 46.
  return normal * shares.on / kSunSteps;
}

}  // namespace

// What a day's moments on the plane are worked out from, held by value so that a day's hours
// find it in registers.
struct PlaneSunOfDay::Moments {
  // The order of the fields is the order in which MomentsOfDay lists its values. Two doubles
  // exchanged in one place and not in the other would still compile and give a wrong sun.
  double up0, upC, on0, onC, onS, cosStep, sinStep;
  const CoverShares* cover;
  // This pointer and the next look into the hour angles of the PlaneSunOfDay that made the struct,
  // so it must not outlive that object. Here it is made and used up within one call.
  const double* cosHourAngle;
  const double* sinHourAngle;
};

PlaneSunOfDay::Moments PlaneSunOfDay::MomentsOfDay() const {
  // The cast names the type the constructor stored in cover_. That type is local to this code, so
  // nothing else may be put there.
  return {up0_, upC_, on0_, onC_, onS_, cosStep_, sinStep_, static_cast<const CoverShares*>(cover_),
          sun_.cosHourAngle.data(), sun_.sinHourAngle.data()};
}

// Adds up the sine of the altitude and the cosine of incidence times cover share over the hour's
// six moments. The result doesn't depend on the radiation, so it can be kept and used again for
// any Ib at the same place, day, plane and hour. h must lie in 0..23 and isn't checked.
inline HourBeamShares PlaneSunOfDay::SharesAt(const Moments& day, int h) {
  static_assert(kSunSteps == 6, "the hour's moments are written out as three pairs");
  const CoverShares& cover = *day.cover;
  using Two = double __attribute__((vector_size(16)));
  using TwoMasks = long long __attribute__((vector_size(16)));
  // Each moment's cosine and sine of the hour angle turned on from the one before, both at once:
  // c cos - s sin is c cos + s (-sin) to the bit.
  const Two byCos = {day.cosStep, day.cosStep};
  // The same arrangement as in SunOfDayAt, here with the 2.5 degree step in place of the hour's
  // 15.
  const Two bySin = {-day.sinStep, day.sinStep};
  // Moves a cosine and sine pair on by ten minutes. BeamsOfHours does the same products and sums
  // in its own layout, so both have to be changed together or their last bits drift apart.
  const auto turn = [&](Two t) {
    const Two swapped = {t[1], t[0]};
    return t * byCos + swapped * bySin;
  };
  // Each hour begins from its stored angle, not from the end of the previous hour, so hours can be
  // worked out in any order and rounding builds up over five turns at most.
  const Two t0 = {day.cosHourAngle[h], day.sinHourAngle[h]};
  // These are the moments 5, 15, 25, 35, 45 and 55 minutes after the hour.
  const Two t1 = turn(t0), t2 = turn(t1), t3 = turn(t2), t4 = turn(t3), t5 = turn(t4);
  // Two moments at a time, each with the same operations as alone; a moment with the sun below
  // the horizon, or behind the cover's last incidence, adds +0 to its sums, which leaves them as
  // they are (they start at +0 and only grow).
  const Two last = {cover.lastCosine, cover.lastCosine};
  const Two step = {cover.step, cover.step};
  const Two nodes = {static_cast<double>(kCoverNodes), static_cast<double>(kCoverNodes)};
  const Two zero = {0.0, 0.0};
  const Two one = {1.0, 1.0};
  HourBeamShares shares;
  // Handles two moments at once. The arguments each hold one moment's cosine and sine; the first
  // two lines regroup them so that one vector holds both cosines and the other both sines.
  const auto pair = [&](Two a, Two b) {
    const Two cs = {a[0], b[0]};
    const Two ss = {a[1], b[1]};
    // One lane for each moment, from the linear forms set up in the constructor. The order of the
    // additions is the same in BeamsOfHours and matters for equal rounding.
    const Two sinAltitude = day.up0 + day.upC * cs;
    const Two cosIncidence = day.on0 + day.onC * cs + day.onS * ss;
    // A comparison gives a lane of all ones or all zeros, which the selections below use in place
    // of branches.
    const TwoMasks up = sinAltitude > zero;
    // Both conditions are needed. A wall that faces a sun just below the horizon has a cosine of
    // incidence near 1, and without the altitude test it would collect light at night.
    const TwoMasks through = up & (cosIncidence > last);
    // The cover table's place; a moment the cover passes nothing of reads node 0 and counts 0.
    Two x = (cosIncidence - last) / step;
    // Caps the place in the table at its last node, as ShareAtCosine does with std::min.
    x = x < nodes ? x : nodes;
    // For a closed moment x can be far below zero, and used as an index it would read before the
    // table. Setting it to 0 makes the read harmless, and the mask further down removes its value.
    x = through ? x : zero;
    // The two indices are taken out one by one because the table reads below are ordinary ones.
    // Each lies in 0..1024.
    const int i0 = static_cast<int>(x[0]);
    const int i1 = static_cast<int>(x[1]);
    const Two whole = {static_cast<double>(i0), static_cast<double>(i1)};
    const Two f = x - whole;
    const Two below = {cover.at[static_cast<std::size_t>(i0)], cover.at[static_cast<std::size_t>(i1)]};
    // The index can reach 1025 here, which is the repeated last node at the end of the table.
    const Two above = {cover.at[static_cast<std::size_t>(i0) + 1], cover.at[static_cast<std::size_t>(i1) + 1]};
    const Two share = below * (one - f) + above * f;
    // The share weighs the cosine, so on already contains both the slant of the plane and the loss
    // in the cover.
    const Two on = through ? cosIncidence * share : zero;
    // The altitude counts even when the plane gets nothing at that moment. The hour's horizontal
    // beam falls on all moments with the sun up, so leaving out those behind the plane would make
    // the beam in BeamOf too strong.
    const Two upAdded = up ? sinAltitude : zero;
    // The lanes are added one after the other, not first to each other. This keeps the sum in time
    // order, and so rounded exactly like a sum over single moments.
    shares.up += upAdded[0];
    shares.on += on[0];
    shares.up += upAdded[1];
    shares.on += on[1];
  };
  // The pairs have to run in time order for the same reason: another order could change the last
  // bit and break the match with the four-wide path.
  pair(t0, t1);
  pair(t2, t3);
  pair(t4, t5);
  return shares;
}

// For single hours. It gathers the day's values anew at each call, which is why Beams gathers them
// once and calls SharesAt itself.
HourBeamShares PlaneSunOfDay::At(int h) const { return SharesAt(MomentsOfDay(), h); }

namespace {

#if defined(__x86_64__)
// Four hours side by side where the processor has the registers for them, each hour's moments in
// a lane of their own with the same operations, in the same order, as SharesAt takes them (and
// no fused multiply-add, which would round otherwise): an hour's beam to the bit.
using Four = double __attribute__((vector_size(32)));
using FourMasks = long long __attribute__((vector_size(32)));
using FourWhole = int __attribute__((vector_size(16)));

// Clock hours first..last four at a time, the last four ending at the day's end at the latest
// (an hour worked out twice gets the same beam); an hour without direct sun (Ib not above 0)
// gets 0. What the day's hours share is read once.
template <class Moments>
__attribute__((target("avx2"))) void BeamsOfHours(const Moments& day, const double (&Ib)[24], int firstHour,
                                                  int lastHour, double (&beam)[24]) {
  // From here on each lane is an hour, while in SharesAt each lane is a moment. The code is
  // compiled for AVX2 whatever the rest of the program is built for, so a caller must first know
  // that the processor has it, as Beams does.
  const CoverShares& cover = *day.cover;
  const Four cosStep = {day.cosStep, day.cosStep, day.cosStep, day.cosStep};
  const Four sinStep = {day.sinStep, day.sinStep, day.sinStep, day.sinStep};
  // Negated once outside the loops so that the turn is a sum of two products, the same form as in
  // SharesAt.
  const Four minusSinStep = -sinStep;
  const Four up0 = {day.up0, day.up0, day.up0, day.up0}, upC = {day.upC, day.upC, day.upC, day.upC};
  const Four on0 = {day.on0, day.on0, day.on0, day.on0}, onC = {day.onC, day.onC, day.onC, day.onC};
  const Four onS = {day.onS, day.onS, day.onS, day.onS};
  const Four last = {cover.lastCosine, cover.lastCosine, cover.lastCosine, cover.lastCosine};
  const Four step = {cover.step, cover.step, cover.step, cover.step};
  constexpr double kNodes = kCoverNodes;
  const Four nodes = {kNodes, kNodes, kNodes, kNodes};
  const Four zero = {0.0, 0.0, 0.0, 0.0}, one = {1.0, 1.0, 1.0, 1.0};
  // The gathers load a lane when the top bit of its mask is set. All bits are set here, so all
  // four lanes are read and the zero given as a fallback is not used.
  const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
  const Four steps = {kSunSteps, kSunSteps, kSunSteps, kSunSteps};
  const Four sunConstant = {kSolarConstant, kSolarConstant, kSolarConstant, kSolarConstant};
  // Works through blocks of four hours. With direct sun from hour 7 to 18 the blocks start at 7,
  // 11 and 15 and end exactly at 18.
  for (int h = firstHour; h <= lastHour; h += 4) {
    // A block that would run past hour 23 is moved back to start at 20. With hours 5 to 21 the
    // last h is 21, so hours 20 to 23 are done: 20 for a second time with the same result, and 22
    // and 23, which have no sun, get 0.
    const int first = std::min(h, 20);
    Four c, s;
    // The copy is an unaligned load. The start hour can be any, so the data need not lie on the
    // 32-byte boundary that a cast pointer would require.
    std::memcpy(&c, day.cosHourAngle + first, sizeof c);
    std::memcpy(&s, day.sinHourAngle + first, sizeof s);
    // One running sum for each hour, starting at +0 like the fields of HourBeamShares.
    Four up = zero, on = zero;
    for (int k = 0; k < kSunSteps; ++k) {
      // The first moment uses the stored angles as they are, and the other five each turn on by
      // one step, which makes the same five turns as in SharesAt.
      if (k > 0) {
        // c cos - s sin as c cos + s (-sin), as SharesAt turns its pair.
        const Four turned = c * cosStep + s * minusSinStep;
        // The new sine needs the old cosine. That is why the new cosine waits in turned and is
        // written to c only after this line.
        s = s * cosStep + c * sinStep;
        c = turned;
      }
      const Four sinAltitude = up0 + upC * c;
      const Four cosIncidence = on0 + onC * c + onS * s;
      const FourMasks above = sinAltitude > zero;
      // Joins the altitude test and the cover's limit as in SharesAt. One block can hold hours by
      // day and by night, and each lane decides for itself.
      const FourMasks through = above & (cosIncidence > last);
      Four x = (cosIncidence - last) / step;
      // The cap comes first and the mask second, so each lane ends in 0..1024 before it becomes an
      // index. The gathers check nothing.
      x = x < nodes ? x : nodes;
      x = through ? x : zero;
      // The conversion drops the fraction, as the cast to int does in the other path, so both
      // choose the same node.
      const FourWhole i = __builtin_convertvector(x, FourWhole);
      const Four f = x - __builtin_convertvector(i, Four);
      // Every lane's node and the next: the masked form, whose unmasked one g++ warns of falsely.
      const __m128i at = reinterpret_cast<__m128i>(i);
      // Reads one node for each lane, with the index counted in steps of 8 bytes, the size of a
      // double. The next gather starts one element further on and reads the upper neighbour, at
      // most place 1025.
      const Four below = _mm256_mask_i32gather_pd(zero, cover.at.data(), at, all, 8);
      const Four beyond = _mm256_mask_i32gather_pd(zero, cover.at.data() + 1, at, all, 8);
      const Four share = below * (one - f) + beyond * f;
      // Each moment is added to its own hour's lane in time order, so each lane sees the same
      // chain of additions as shares.up. No sum goes across lanes.
      up += above ? sinAltitude : zero;
      on += through ? cosIncidence * share : zero;
    }
    // BeamOf in each lane, where Ib > 0 already: the direct radiation across the beam, never above
    // the sun's own, (K < n ? K : n) being std::min(n, K) to the bit.
    Four ib;
    // Brings in the same four hours as the angles above. Hours in the block that lie outside
    // firstHour to lastHour come along too.
    std::memcpy(&ib, Ib + first, sizeof ib);
    // A lane whose sun never rose divides by 0 and holds infinity or NaN. This raises no error,
    // and the selection on up below replaces the lane. The multiplication comes before the
    // division, as in BeamOf, to keep the rounding equal.
    const Four across = ib * steps / up;
    const Four normal = sunConstant < across ? sunConstant : across;
    // Does the work of BeamOf's early return on up: the whole expression is computed for each lane
    // and then dropped where there was no sun above the horizon.
    Four onPlane = up <= zero ? zero : normal * on / steps;
    // Hours with Ib at or below 0, or NaN, end at exactly 0. This is also what makes it harmless
    // for a block to cover hours before the first or after the last with sun.
    onPlane = ib > zero ? onPlane : zero;
    // Writes all four hours, including those done twice. That is why the values must not depend on
    // which block an hour falls in.
    std::memcpy(beam + first, &onPlane, sizeof onPlane);
  }
}
#endif

}  // namespace

// Fills all 24 hours of beam from a day's hourly Ib. The two ways through it differ in speed only,
// so results don't change from one processor to another. A change to the arithmetic of one has to
// be made in the other.
void PlaneSunOfDay::Beams(const double (&Ib)[24], double (&beam)[24]) const {
  const Moments day = MomentsOfDay();
#if defined(__x86_64__)
  // Asked at run time because the program can run on processors without AVX2, where the
  // instructions in BeamsOfHours would stop it.
  if (FourWideRoad()) {
    // The hours from the first with direct sun to the last.
    int first = 0, last = 23;
    while (first < 24 && !(Ib[first] > 0.0)) beam[first++] = 0.0;
    // On a day without direct sun the loop above has already set all 24 hours to 0. Leaving here
    // is also needed because the next loop has no lower bound of its own: it relies on there being
    // an hour with Ib above 0 to stop at.
    if (first == 24) return;
    while (!(Ib[last] > 0.0)) beam[last--] = 0.0;
    // By now the hours before first and after last are 0, and both ends have direct sun. Hours in
    // between may still have none, and the function sets those to 0 itself.
    BeamsOfHours(day, Ib, first, last, beam);
    return;
  }
#endif
  // The way for other processors, one hour at a time. Testing Ib first skips the six moments for
  // hours without direct sun, and a NaN in Ib also gives 0 here.
  for (int h = 0; h < 24; ++h) beam[h] = Ib[h] > 0.0 ? BeamOf(Ib[h], SharesAt(day, h)) : 0.0;
}

// For a single hour of a single day. It sets up all of the day's coefficients for each call, so
// for several hours of one day it is cheaper to make one PlaneSunOfDay and ask it.
HourBeamShares BeamSharesOnPlane(const SunOfDay& sun, const PlaneNormal& plane, int h) {
  return PlaneSunOfDay(sun, plane).At(h);
}

// Applies kept shares to an hour's radiation. Together with BeamSharesOnPlane it gives the same
// beam as Beams for that hour, so the shares can be worked out once and used with many different
// radiation values.
double BeamFromShares(double Ib, HourBeamShares shares) { return BeamOf(Ib, shares); }

PlaneSharesOfYear::PlaneSharesOfYear(const PlaneSharesKey& key, std::size_t hours)
    : key_(key), kept_(keptShares().Find(key)) {
  // Either the store had the year and kept_ points to it, or a new one with room for the given
  // hours is made for the caller to fill. kept_ is const and shared with others, so only made_ may
  // be written to. The lock isn't held while the year is being filled.
  if (!kept_) made_ = std::make_shared<PlaneSharesYear>(hours);
}

// Puts a year made here into the store, and does nothing when the year came from there. It has to
// be called after the last hour is filled in, because from then on other threads can find and read
// the year.
void PlaneSharesOfYear::Keep() {
  // The move leaves made_ empty, even when the store already has that key and drops this copy. A
  // second call therefore does nothing, and this object can no longer change a year that others
  // may be reading.
  if (made_) keptShares().Keep(key_, std::move(made_));
}

}  // namespace qn7
