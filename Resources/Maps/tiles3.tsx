<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="tiles3" tilewidth="32" tileheight="32" tilecount="9" columns="9">
 <image source="tiles3.png" width="288" height="32"/>
</tileset>
