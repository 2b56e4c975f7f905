# Two layers for the include check's own test: high may include low.
set(ZEV_LAYERS low high)
set(ZEV_LAYER_DEPENDS_low)
set(ZEV_LAYER_DEPENDS_high low)
