    {% if existsIn(html, "lang") %}lang={{ toAstroAttribute(html.lang) }}{% endif %}
    {% if existsIn(html, "title") %}title={{ toAstroAttribute(html.title) }}{% endif %}
    {% if existsIn(html, "author") %}author={{ toAstroAttribute(html.author) }}{% endif %}
    {% if existsIn(html, "description") %}description={{ toAstroAttribute(html.description) }}{% endif %}
    {% if existsIn(html, "generator") %}generator={{ toAstroAttribute(html.generator) }}{% endif %}
    {% if existsIn(html, "keywords") %}keywords={{ toAstroAttribute(html.keywords) }}{% endif %}
