{% if exists("defaultLocale") %}

export function onRequest ({ locals }, next) {
  locals.i18n = {
    defaultLocale: {{toJavaScriptLiteral(defaultLocale)}},
  };
  return next();
};

{% else %}

export function onRequest (_, next) {
  return next();
};

{% endif %}
