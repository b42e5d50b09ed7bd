"""Drawing helpers shared by the picture generators."""
