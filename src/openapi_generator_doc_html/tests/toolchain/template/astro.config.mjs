// The base configuration the generated astro.config.mjs spreads (and extends with its languages).
// The stand-in components need no integration, so nothing beyond the defaults is set.
export default {};
