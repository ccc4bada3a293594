<div class="{{change.class}}">
      <h4>{{upper(change.method)}} {{change.url}}</h4>
      <span>at ({{change.line}}, {{change.column}})</span>
      {% if existsIn(change, "metadata") %}<div>The following fields has changed: {{join(change.metadata, ", ")}}</div>{% endif %}
      {% if change.parameters.total > 0 %}<div>
        <h4>Parameters</h4>
        {% if length(change.parameters.added) > 0 %}<div>Added: {{join(change.parameters.added, ", ")}}</div>{% endif %}
        {% if length(change.parameters.removed) > 0 %}<div>Removed: {{join(change.parameters.removed, ", ")}}</div>{% endif %}
        {% if length(change.parameters.modified) > 0 %}<div>Modified: {{join(change.parameters.modified, ", ")}}</div>{% endif %}
      </div>{% endif %}
      {% if change.requestBody %}<div>Request body changed</div>{% endif %}
      {% if change.responses.total > 0 %}<div>
        <h4>Responses</h4>
        {% if length(change.responses.added) > 0 %}<div>Added: {{join(change.responses.added, ", ")}}</div>{% endif %}
        {% if length(change.responses.removed) > 0 %}<div>Removed: {{join(change.responses.removed, ", ")}}</div>{% endif %}
        {% if length(change.responses.modified) > 0 %}<div>Modified: {{join(change.responses.modified, ", ")}}</div>{% endif %}
      </div>{% endif %}
      {% if change.security.total > 0 %}<div>
        Security requirements: {{change.security.added}} added, {{change.security.removed}} removed, {{change.security.modified}} modified.
      </div>{% endif %}
    </div>