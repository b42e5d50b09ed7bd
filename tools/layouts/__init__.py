"""Layout files (Resources/UI/*.json) in the engine's widget-tree JSON format."""
