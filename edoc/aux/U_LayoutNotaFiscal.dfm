inherited F_LayoutNotaFiscal: TF_LayoutNotaFiscal
  Width = 520
  Height = 400
  Caption = 'Layout Nota Fiscal'
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Localiza: TSpeedButton
          Visible = False
        end
        inherited B_Print: TSpeedButton
          Visible = False
        end
      end
    end
  end
  inherited Template_Panel1: TPanel
    object DBGrid1: TDBGrid
      Align = alClient
      DataSource = DS_MainTable
      ReadOnly = True
      Columns = <
        item
          FieldName = 'ID_LAYOUT_NOTA_FISCAL'
          Title.Caption = 'Código'
          Width = 80
        end
        item
          FieldName = 'DESCRICAO'
          Title.Caption = 'Descrição'
          Width = 360
        end>
    end
  end
end
